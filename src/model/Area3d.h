#pragma once

#include <cstdint>
#include <string>

#include "model/Area.h"

namespace Ledgerkite {

class WorksheetImplementation;

// A rectangle of cells on a range of worksheets, given by their indexes in
// workbook order; one worksheet when the two indexes are equal.
struct Area3d {
    Area3d() = default;
    Area3d(uint16_t nFirstWorksheet, uint16_t nLastWorksheet, const Area& area)
        : nFirstWorksheet(nFirstWorksheet), nLastWorksheet(nLastWorksheet), area(area)
    {
    }

    // The worksheet range by the names of the context's workbook, "!" and the A1 text.
    std::string ToString(WorksheetImplementation* pContext) const;

    uint16_t nFirstWorksheet = 0;
    uint16_t nLastWorksheet = 0;
    Area area;
};

// Reads worksheet-qualified text (Sheet2!A1:B2, 'My Sheet'!B2:C3, Sheet1:Sheet3!B2:C4) by the names
// of the context's workbook; a new Area3d owned by the caller, or NULL.
Area3d* ParseArea3d(WorksheetImplementation* pContext, const std::string& sText);

}  // namespace Ledgerkite
