#include "model/Area3d.h"

#include <memory>
#include <string_view>

#include "model/SheetRange.h"

namespace Ledgerkite {

std::string Area3d::ToString(WorksheetImplementation* pContext) const
{
    return SheetRangeToString(pContext, nFirstWorksheet, nLastWorksheet) + "!" + area.ToString();
}

Area3d* ParseArea3d(WorksheetImplementation* pContext, const std::string& sText)
{
    std::string_view sSheetRange;
    std::string_view sReference;
    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    if (!SplitQualifiedReference(sText, &sSheetRange, &sReference) ||
        !ParseSheetRange(pContext, sSheetRange, &nFirstWorksheet, &nLastWorksheet))
        return nullptr;
    const std::unique_ptr<Area> pArea{ParseArea(std::string(sReference))};
    if (!pArea)
        return nullptr;
    return new Area3d(nFirstWorksheet, nLastWorksheet, *pArea);
}

}  // namespace Ledgerkite
