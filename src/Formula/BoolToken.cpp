/*
 * Carries a truth value in two written forms, told apart after construction only by the token's
 * kind.
 */
#include "Formula/BoolToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgBoolRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"

namespace Ledgerkite {

BoolToken::BoolToken(bool bValue, bool bFunction)
    : Token(TYPE_BOOL, bFunction ? KIND_FUNCTION : KIND_OPERAND, 0), m_bValue(bValue)
{
}

std::string BoolToken::ToString(WorksheetImplementation*) const
{
    // Gives the bare name in both forms; for a call, Formula::ToString appends the parentheses,
    // making "TRUE" into "TRUE()".
    return m_bValue ? "TRUE" : "FALSE";
}

std::unique_ptr<ParsedExpressionRecord> BoolToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    if (GetKind() == KIND_FUNCTION)
        return std::make_unique<PtgFuncVarRecord>(m_bValue ? FUNCTION_INDEX_TRUE : FUNCTION_INDEX_FALSE,
                                                  GetNumArgument());
    return std::make_unique<PtgBoolRecord>(m_bValue);
}

}  // namespace Ledgerkite
