#pragma once

#include <cstdint>

namespace Ledgerkite {

// The worksheets a 3-D reference spans, by index in workbook order.
struct WorksheetRange {
    uint16_t nFirstWorksheet;
    uint16_t nLastWorksheet;
};

}  // namespace Ledgerkite
