/*
 * Converts between worksheet-qualified cell text and sheet indexes plus a coordinate, leaving the
 * sheet part to the SheetRange functions.
 */
#include "model/Coordinate3d.h"

#include <memory>

#include "model/SheetRange.h"

namespace Ledgerkite {

std::string Coordinate3d::ToString(WorksheetImplementation* pContext) const
{
    return SheetRangeToString(pContext, nFirstWorksheet, nLastWorksheet) + "!" + coordinate.ToString();
}

Coordinate3d* ParseCoordinate3d(WorksheetImplementation* pContext, const std::string& sText)
{
    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    std::string sReference;
    if (!ParseQualifiedReference(pContext, sText, &nFirstWorksheet, &nLastWorksheet, &sReference))
        return nullptr;
    // The parsed coordinate is copied into the result, and the unique_ptr then frees it, also when
    // it is NULL.
    const std::unique_ptr<Coordinate> pCoordinate{ParseCoordinate(sReference)};
    return pCoordinate ? new Coordinate3d(nFirstWorksheet, nLastWorksheet, *pCoordinate) : nullptr;
}

}  // namespace Ledgerkite
