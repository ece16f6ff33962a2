#pragma once

#include <cstdint>
#include <vector>

#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/MulCellRecord.h"

namespace Ledgerkite {

// MULBLANK: styled empty cells in consecutive columns of one row: the row, the
// first column, one BiffStructure::IXFCell per cell, then the last column.
class MulBlank : public MulCellRecord {
public:
    // Cells colFirst, colFirst + 1, ... with the given XF indexes; at least two
    // (a single blank cell is a Blank).
    MulBlank(uint16_t nFirstColumn, uint16_t nRow, const std::vector<uint16_t>& nXfIndexVector);
    MulBlank(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetNumXf() const { return GetNumEntry(sizeof(BiffStructure::IXFCell)); }
    // Entry i of GetNumXf; an i at or past the count fails a check.
    uint16_t GetXfIndex(uint16_t i) const;
};

}  // namespace Ledgerkite
