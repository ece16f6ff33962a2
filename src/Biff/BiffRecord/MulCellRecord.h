#pragma once

#include <cstddef>
#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// Base of the records that hold cells in consecutive columns of one row
// (MULBLANK, MULRK): the row, the first column, one fixed-size entry per cell,
// then the last column. It adds no fields and no virtual operations to BiffRecord.
class MulCellRecord : public BiffRecord {
public:
    uint16_t GetRow() const;
    uint16_t GetFirstColumn() const;

protected:
#pragma pack(push, 1)
    struct MulCellHeader {
        uint16_t rw;
        uint16_t colFirst;
    };
#pragma pack(pop)

    // The header in front of the entries and colLast behind them.
    static constexpr uint32_t FIRST_ENTRY = sizeof(MulCellHeader);
    static constexpr uint32_t FIXED_SIZE = sizeof(MulCellHeader) + sizeof(uint16_t);

    // For writing: nNumEntry entries of nEntrySize zero bytes between the
    // header, filled in, and colLast = nFirstColumn + nNumEntry - 1.
    MulCellRecord(uint16_t nType, uint16_t nFirstColumn, uint16_t nRow, uint32_t nEntrySize,
                  size_t nNumEntry);
    // For reading: the subclass checks the type, then calls CheckFixedSize.
    MulCellRecord(const BiffRecordHeader& header, Stream* pStream);

    // The data must hold at least the header and colLast.
    void CheckFixedSize() const;

    // The number of entries of nEntrySize bytes the data holds. CONTINUE
    // records can make the data longer than 0xFFFF entries: the count stops at
    // the last entry an index can reach rather than wrapping.
    uint16_t GetNumEntry(uint32_t nEntrySize) const;
    // The data offset of entry i. The entry must end before the data does, as
    // colLast follows the last one; szCheckText names the failed check when it
    // does not, which returns false.
    bool GetEntryOffset(uint16_t i, uint32_t nEntrySize, const char* szCheckText, uint32_t& nOffset) const;
};

}  // namespace Ledgerkite
