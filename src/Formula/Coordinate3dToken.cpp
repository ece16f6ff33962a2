/*
 * Holds a copy of a 3D cell reference and delegates printing and encoding to it and its record
 * type.
 */
#include "Formula/Coordinate3dToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgRef3dRecord.h"

namespace Ledgerkite {

Coordinate3dToken::Coordinate3dToken(const Coordinate3d& coordinate3d)
    : Token(TYPE_COORDINATE_3D, KIND_OPERAND, 0), m_coordinate3d(coordinate3d)
{
}

std::string Coordinate3dToken::ToString(WorksheetImplementation* pContext) const
{
    return m_coordinate3d.ToString(pContext);
}

std::unique_ptr<ParsedExpressionRecord>
Coordinate3dToken::CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const
{
    // Unlike printing, which uses the worksheet context, encoding hands the record the workbook
    // globals.
    return std::make_unique<PtgRef3dRecord>(m_coordinate3d, pGlobals);
}

}  // namespace Ledgerkite
