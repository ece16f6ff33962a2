/*
 * Joins a worksheet range with the plain area text, leaving the worksheet names to the SheetRange
 * functions and the cells to Area, in both directions.
 */
#include "model/Area3d.h"

#include <memory>

#include "model/SheetRange.h"

namespace Ledgerkite {

std::string Area3d::ToString(WorksheetImplementation* pContext) const
{
    return SheetRangeToString(pContext, nFirstWorksheet, nLastWorksheet) + "!" + area.ToString();
}

Area3d* ParseArea3d(WorksheetImplementation* pContext, const std::string& sText)
{
    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    std::string sReference;
    if (!ParseQualifiedReference(pContext, sText, &nFirstWorksheet, &nLastWorksheet, &sReference))
        return nullptr;
    // For Sheet2!A1:B2 only A1:B2 is left to parse; the Area is copied into the result and freed
    // on return.
    const std::unique_ptr<Area> pArea{ParseArea(sReference)};
    return pArea ? new Area3d(nFirstWorksheet, nLastWorksheet, *pArea) : nullptr;
}

}  // namespace Ledgerkite
