/*
 * Prints the constant in decimal and stores it as a PtgIntRecord; neither step needs the worksheet
 * or the workbook, so both parameters stay unnamed.
 */
#include "Formula/IntToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgIntRecord.h"
#include "model/ValueToText.h"

namespace Ledgerkite {

IntToken::IntToken(uint16_t nValue) : Token(TYPE_INT, KIND_OPERAND, 0), m_nValue(nValue)
{
}

std::string IntToken::ToString(WorksheetImplementation*) const
{
    return FormatUint16(m_nValue, "%u");
}

std::unique_ptr<ParsedExpressionRecord> IntToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    return std::make_unique<PtgIntRecord>(m_nValue);
}

}  // namespace Ledgerkite
