#pragma once

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

// BOOLERR: a cell holding a boolean or an error value.
class BoolErrRecord : public CellRecord {
public:
    // Always a boolean: bBoolErr 1 for true, 0 for false.
    BoolErrRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, bool bValue);
    BoolErrRecord(const BiffRecordHeader& header, Stream* pStream);

    // True when the cell holds a boolean rather than an error code.
    bool IsBoolean() const;
    // True only for a stored 1; any other byte reads as false.
    bool GetBoolean() const;

private:
#pragma pack(push, 1)
    struct DataStruct {
        CellHeader header;
        uint8_t bBoolErr;
        uint8_t fError;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
