#pragma once

#include <cstdint>

#include "model/Coordinate.h"

namespace Ledgerkite {

// A cell position on a range of worksheets, given by their indexes in workbook
// order; one worksheet when the two indexes are equal.
struct Coordinate3d {
    Coordinate3d() = default;
    Coordinate3d(uint16_t nFirstWorksheet, uint16_t nLastWorksheet, const Coordinate& coordinate)
        : nFirstWorksheet(nFirstWorksheet), nLastWorksheet(nLastWorksheet), coordinate(coordinate)
    {
    }

    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    Coordinate coordinate;
};

}  // namespace Ledgerkite
