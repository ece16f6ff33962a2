#pragma once

#include <cstdint>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// MULBLANK: styled empty cells in consecutive columns of one row: the row, the
// first column, one XF index per cell, then the last column.
class MulBlank : public BiffRecord {
public:
    // Cells colFirst, colFirst + 1, ... with the given XF indexes; at least two
    // (a single blank cell is a Blank).
    MulBlank(uint16_t nFirstColumn, uint16_t nRow, const std::vector<uint16_t>& nXfIndexVector);
    MulBlank(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetRow() const;
    uint16_t GetFirstColumn() const;
    uint16_t GetNumXf() const;
    // Entry i of GetNumXf; an i at or past the count fails a check.
    uint16_t GetXfIndex(uint16_t i) const;

private:
    // rw, colFirst and colLast around the entries.
    static const uint32_t FIXED_SIZE = 6;
    static const uint32_t FIRST_ENTRY = 4;
    static const uint32_t IXF_CELL_SIZE = 2;
};

}  // namespace Ledgerkite
