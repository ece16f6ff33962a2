/*
 * Keeps its own copy of a parsed 3D area and turns it into formula text or a file record on
 * request.
 */
#include "Formula/Area3dToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgArea3dRecord.h"

namespace Ledgerkite {

// Takes no arguments, so Formula::ToString pushes it as one value.
Area3dToken::Area3dToken(const Area3d& area3d) : Token(TYPE_AREA_3D, KIND_OPERAND, 0), m_area3d(area3d)
{
}

std::string Area3dToken::ToString(WorksheetImplementation* pContext) const
{
    return m_area3d.ToString(pContext);
}

std::unique_ptr<ParsedExpressionRecord>
Area3dToken::CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const
{
    return std::make_unique<PtgArea3dRecord>(m_area3d, pGlobals);
}

}  // namespace Ledgerkite
