#pragma once

#include <cstdint>

#include "model/Area.h"

namespace Ledgerkite {

// A rectangle of cells on a range of worksheets, given by their indexes in
// workbook order; one worksheet when the two indexes are equal.
struct Area3d {
    Area3d() = default;
    Area3d(uint16_t nFirstWorksheet, uint16_t nLastWorksheet, const Area& area)
        : nFirstWorksheet(nFirstWorksheet), nLastWorksheet(nLastWorksheet), area(area)
    {
    }

    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    Area area;
};

}  // namespace Ledgerkite
