/*
 * Writes and reads the one-byte ptg for parentheses, which carries no data after its code.
 */
#include "Biff/BiffRecord/ParsedExpression/PtgParenRecord.h"

#include "Formula/Token.h"

namespace Ledgerkite {

PtgParenRecord::PtgParenRecord() : ParsedExpressionRecord(TYPE, SIZE)
{
    GetMutableView().SetUint8(0, PTG);
}

PtgParenRecord::PtgParenRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, SIZE)
{
}

std::unique_ptr<Token> PtgParenRecord::GetToken(WorkbookGlobals*) const
{
    // A plain Token is enough, as its type alone says what it is.
    return std::make_unique<Token>(Token::TYPE_PARENTHESIS, Token::KIND_FUNCTION, 1);
}

}  // namespace Ledgerkite
