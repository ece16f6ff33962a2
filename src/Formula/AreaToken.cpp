/*
 * Wraps a copied Area whose text and record need neither the worksheet nor the workbook globals,
 * so both overrides ignore their parameter.
 */
#include "Formula/AreaToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgAreaRecord.h"

namespace Ledgerkite {

AreaToken::AreaToken(const Area& area) : Token(TYPE_AREA, KIND_OPERAND, 0), m_area(area)
{
}

std::string AreaToken::ToString(WorksheetImplementation*) const
{
    return m_area.ToString();
}

std::unique_ptr<ParsedExpressionRecord> AreaToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    return std::make_unique<PtgAreaRecord>(m_area);
}

}  // namespace Ledgerkite
