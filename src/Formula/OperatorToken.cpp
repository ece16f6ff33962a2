/*
 * Keeps a binary operator as its text, prints that text unchanged and looks up its ptg only when
 * the record is made.
 */
#include "Formula/OperatorToken.h"

#include <utility>

#include "Biff/BiffRecord/ParsedExpression/PtgOperatorRecord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OperatorToken::OperatorToken(std::string sOperator)
    : Token(TYPE_OPERATOR, KIND_OPERATOR, 2), m_sOperator(std::move(sOperator))
{
}

std::string OperatorToken::ToString(WorksheetImplementation*) const
{
    return m_sOperator;
}

std::unique_ptr<ParsedExpressionRecord> OperatorToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    // The constructor takes any string, so an unknown operator is first noticed here, by a lookup
    // result of 0.
    const uint8_t nPtg = PtgOperatorRecord::GetPtgOfOperator(m_sOperator);
    if (nPtg == 0)
        LK_ASSERT(false);
    return std::make_unique<PtgOperatorRecord>(nPtg);
}

}  // namespace Ledgerkite
