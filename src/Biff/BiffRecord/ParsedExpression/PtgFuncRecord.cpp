#include "Biff/BiffRecord/ParsedExpression/PtgFuncRecord.h"

#include "Formula/FunctionTable.h"
#include "Formula/Token.h"

namespace Ledgerkite {

namespace {

// Used for the indexes to which the function table gives no fixed count.
uint8_t GetDefaultArgumentCount(uint16_t nIndex)
{
    switch (nIndex) {
    case 19:
    case 74:
    case 221:
        return 0;
    case 4:  // SUM, read like the one-argument sum of PtgAttrSumRecord
    case 67:
    case 68:
    case 69:
    case 70:
    case 71:
    case 72:
    case 73:
    case 140:
    case 141:
        return 1;
    default:
        return 3;
    }
}

}  // namespace

PtgFuncRecord::PtgFuncRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgFuncRecord::GetToken(WorkbookGlobals*) const
{
    const uint16_t nIndex = GetView().GetUint16(FUNCTION_INDEX_OFFSET);
    const int32_t nFixedArgument = GetFunctionFixedArgumentCount(nIndex);
    const uint8_t nNumArgument =
        nFixedArgument >= 0 ? static_cast<uint8_t>(nFixedArgument) : GetDefaultArgumentCount(nIndex);
    return Token::CreateCall(nIndex, nNumArgument);
}

}  // namespace Ledgerkite
