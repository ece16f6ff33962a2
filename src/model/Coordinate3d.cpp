#include "model/Coordinate3d.h"

#include <memory>
#include <string_view>

#include "model/SheetRange.h"

namespace Ledgerkite {

std::string Coordinate3d::ToString(WorksheetImplementation* pContext) const
{
    return SheetRangeToString(pContext, nFirstWorksheet, nLastWorksheet) + "!" + coordinate.ToString();
}

Coordinate3d* ParseCoordinate3d(WorksheetImplementation* pContext, const std::string& sText)
{
    std::string_view sSheetRange;
    std::string_view sReference;
    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    if (!SplitQualifiedReference(sText, &sSheetRange, &sReference) ||
        !ParseSheetRange(pContext, sSheetRange, &nFirstWorksheet, &nLastWorksheet))
        return nullptr;
    const std::unique_ptr<Coordinate> pCoordinate{ParseCoordinate(std::string(sReference))};
    if (!pCoordinate)
        return nullptr;
    return new Coordinate3d(nFirstWorksheet, nLastWorksheet, *pCoordinate);
}

}  // namespace Ledgerkite
