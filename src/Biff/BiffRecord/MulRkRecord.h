#pragma once

#include <cstdint>

#include "Biff/BiffRecord/MulCellRecord.h"

namespace Ledgerkite {

// MULRK: RK numbers for consecutive cells of one row: the row, the first
// column, one RkStruct per cell, then the last column.
class MulRkRecord : public MulCellRecord {
public:
    MulRkRecord(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetNumRk() const { return GetNumEntry(sizeof(RkStruct)); }
    // Entry i of GetNumRk; an i at or past the count fails a check. Callers
    // compute the column of entry i as GetFirstColumn() + i in 32 bits.
    uint16_t GetXfIndex(uint16_t i) const;
    uint32_t GetRk(uint16_t i) const;

private:
#pragma pack(push, 1)
    struct RkStruct {
        uint16_t ixfe;
        uint32_t rk;
    };
#pragma pack(pop)

    bool GetEntryOffset(uint16_t i, uint32_t& nOffset) const;
};

}  // namespace Ledgerkite
