#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"

#include "Formula/Token.h"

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
    return Token::CreateCall(nIndex, nNumArgument);
}

}  // namespace Ledgerkite
