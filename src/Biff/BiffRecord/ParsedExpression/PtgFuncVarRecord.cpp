#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"

#include "Formula/Token.h"

namespace Ledgerkite {

PtgFuncVarRecord::PtgFuncVarRecord(uint16_t nFunctionIndex, uint8_t nNumArgument)
    : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint8(ARGUMENT_COUNT_OFFSET, nNumArgument);
    GetMutableView().SetUint16(FUNCTION_INDEX_OFFSET, nFunctionIndex);
}

PtgFuncVarRecord::PtgFuncVarRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgFuncVarRecord::GetToken(WorkbookGlobals*) const
{
    const uint8_t nNumArgument = GetView().GetUint8(ARGUMENT_COUNT_OFFSET);
    // A stored 0x8004 gives index 4, the same function as 0x0004.
    const uint16_t nIndex = GetView().GetUint16(FUNCTION_INDEX_OFFSET) & FUNCTION_INDEX_MASK;
    return Token::CreateCall(nIndex, nNumArgument);
}

}  // namespace Ledgerkite
