/*
 * Takes the bare text over by move and adds quotes only for printing; the record is given the text
 * as held.
 */
#include "Formula/StringToken.h"

#include <utility>

#include "Biff/BiffRecord/ParsedExpression/PtgStrRecord.h"
#include "model/QuotedText.h"

namespace Ledgerkite {

StringToken::StringToken(std::string sText) : Token(TYPE_STRING, KIND_OPERAND, 0), m_sText(std::move(sText))
{
}

std::string StringToken::ToString(WorksheetImplementation*) const
{
    // The text a"b prints as "a""b".
    return QuotedText::Quote(m_sText, '"');
}

std::unique_ptr<ParsedExpressionRecord> StringToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    return std::make_unique<PtgStrRecord>(m_sText);
}

}  // namespace Ledgerkite
