/*
 * Implements the bare token: CreateCall picks the class for a type, ToString takes the name from
 * the function table, and the record is chosen by type.
 */
#include "Formula/Token.h"

#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgParenRecord.h"
#include "Formula/BoolToken.h"
#include "Formula/FunctionTable.h"
#include "Formula/SumToken.h"

namespace Ledgerkite {

Token::Token(int32_t nType, int32_t nKind, uint8_t nNumArgument)
    : m_nType(nType), m_nKind(nKind), m_nNumArgument(nNumArgument)
{
}

Token::~Token() = default;

std::unique_ptr<Token> Token::CreateCall(int32_t nType, uint8_t nNumArgument)
{
    if (nType == SumToken::FUNCTION_INDEX)
        return std::make_unique<SumToken>(nNumArgument);
    if (nType == BoolToken::FUNCTION_INDEX_TRUE || nType == BoolToken::FUNCTION_INDEX_FALSE)
        return std::make_unique<BoolToken>(nType == BoolToken::FUNCTION_INDEX_TRUE, true);
    // Parentheses also get KIND_FUNCTION here, so code that must tell them from calls has to look
    // at the type.
    return std::make_unique<Token>(nType, KIND_FUNCTION, nNumArgument);
}

std::string Token::ToString(WorksheetImplementation*) const
{
    return GetFunctionName(static_cast<unsigned>(m_nType));
}

std::unique_ptr<ParsedExpressionRecord> Token::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    if (m_nType == TYPE_PARENTHESIS)
        return std::make_unique<PtgParenRecord>();
    // The argument count is stored even for a function whose count is fixed. SumToken inherits
    // this, so SUM with 3 arguments is stored as index 4, count 3.
    return std::make_unique<PtgFuncVarRecord>(static_cast<uint16_t>(m_nType), m_nNumArgument);
}

}  // namespace Ledgerkite
