#pragma once

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

// LABELSST: a text cell, naming its text by its index in the shared-string table.
class LabelSstRecord : public CellRecord {
public:
    LabelSstRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, uint32_t nSstIndex);
    LabelSstRecord(const BiffRecordHeader& header, Stream* pStream);

    uint32_t GetSstIndex() const;

private:
#pragma pack(push, 1)
    struct DataStruct {
        CellHeader header;
        uint32_t isst;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
