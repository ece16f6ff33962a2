#pragma once

#include <cstdint>
#include <string>

#include "model/Coordinate.h"

namespace Ledgerkite {

class WorksheetImplementation;

// A cell position on a range of worksheets, given by their indexes in workbook
// order; one worksheet when the two indexes are equal.
struct Coordinate3d {
    Coordinate3d() = default;
    Coordinate3d(uint16_t nFirstWorksheet, uint16_t nLastWorksheet, const Coordinate& coordinate)
        : nFirstWorksheet(nFirstWorksheet), nLastWorksheet(nLastWorksheet), coordinate(coordinate)
    {
    }

    // The worksheet range by the names of the context's workbook, "!" and the A1 text.
    std::string ToString(WorksheetImplementation* pContext) const;

    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    Coordinate coordinate;
};

// Reads worksheet-qualified text (Sheet2!A1, 'My Sheet'!B2, Sheet1:Sheet3!C4) by the names
// of the context's workbook; a new Coordinate3d owned by the caller, or NULL.
Coordinate3d* ParseCoordinate3d(WorksheetImplementation* pContext, const std::string& sText);

}  // namespace Ledgerkite
