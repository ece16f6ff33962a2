#pragma once

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

// RK: a cell holding a number in the compact RK form (see DecodeRk). Only
// read: we write every number as a NUMBER record.
class RkRecord : public CellRecord {
public:
    RkRecord(const BiffRecordHeader& header, Stream* pStream);

    uint32_t GetRk() const;

private:
#pragma pack(push, 1)
    struct DataStruct {
        CellHeader header;
        uint32_t rk;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
