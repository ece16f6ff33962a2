#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// DIMENSIONS: the range of rows the worksheet uses. Nothing reads it back.
class DimensionRecord : public BiffRecord {
public:
    // Rows 0 to nRowMac - 1; the columns are left 0.
    explicit DimensionRecord(uint32_t nRowMac);
    DimensionRecord(const BiffRecordHeader& header, Stream* pStream);

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint32_t rwMic;
        uint32_t rwMac;
        uint16_t colMic;
        uint16_t colMac;
        uint16_t reserved;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
