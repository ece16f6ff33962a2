#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// ROW: the height of one row and the extent of its cells.
class RowRecord : public BiffRecord {
public:
    // Columns 0 to 255 and the height miyRw in twips, with fUnsynced set (the
    // height is the row's own, not the font's) and the default cell XF 15. A
    // row of height 0 is hidden (fDyZero), miyRw keeping the height it shows
    // when unhidden.
    RowRecord(uint16_t nRow, uint16_t nHeight, bool bZeroHeight = false);
    RowRecord(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetRow() const;
    // miyRw, the height in twips.
    uint16_t GetHeight() const;
    // fDyZero: the row is hidden, whatever miyRw says.
    bool IsZeroHeight() const;

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint16_t rw;
        uint16_t colMic;
        uint16_t colMac;
        uint16_t miyRw;
        uint16_t reserved;
        uint16_t unused;
        uint32_t flags;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
