#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"

#include "Formula/BoolToken.h"
#include "Formula/SumToken.h"

namespace Ledgerkite {

PtgFuncVarRecord::PtgFuncVarRecord(uint16_t nFunctionIndex, uint8_t nNumArgument) : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
    GetMutableView().SetUint8(1, nNumArgument);
    GetMutableView().SetUint16(2, nFunctionIndex);
}

PtgFuncVarRecord::PtgFuncVarRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgFuncVarRecord::GetToken(WorkbookGlobals*) const
{
    const uint8_t nNumArgument = GetView().GetUint8(1);
    const uint16_t nIndex = GetView().GetUint16(2) & FUNCTION_INDEX_MASK;
    if (nIndex == SumToken::FUNCTION_INDEX)
        return std::make_unique<SumToken>(nNumArgument);
    if (nIndex == BoolToken::FUNCTION_INDEX_TRUE || nIndex == BoolToken::FUNCTION_INDEX_FALSE)
        return std::make_unique<BoolToken>(nIndex == BoolToken::FUNCTION_INDEX_TRUE, true);
    return std::make_unique<Token>(nIndex, Token::KIND_FUNCTION, nNumArgument);
}

}  // namespace Ledgerkite
