/*
 * Serves as an operand that holds a copy of a cell reference. The reference alone yields the text
 * and the stored form; the context and globals are ignored.
 */
#include "Formula/CoordinateToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgRefRecord.h"

namespace Ledgerkite {

CoordinateToken::CoordinateToken(const Coordinate& coordinate)
    : Token(TYPE_COORDINATE, KIND_OPERAND, 0), m_coordinate(coordinate)
{
}

std::string CoordinateToken::ToString(WorksheetImplementation*) const
{
    return m_coordinate.ToString();
}

std::unique_ptr<ParsedExpressionRecord> CoordinateToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    return std::make_unique<PtgRefRecord>(m_coordinate);
}

}  // namespace Ledgerkite
