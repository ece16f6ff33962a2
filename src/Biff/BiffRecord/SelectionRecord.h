#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SELECTION: the active cell and the selected range of a pane. Every worksheet
// is written with the same selection; nothing reads it back. The record ends
// with its one range: readers that check record lengths (Apache POI) refuse
// the whole file when bytes follow it.
class SelectionRecord : public BiffRecord {
public:
    SelectionRecord();
    SelectionRecord(const BiffRecordHeader& header, Stream* pStream);

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint8_t pnn;
        uint16_t rwAct;
        uint16_t colAct;
        uint16_t irefAct;
        uint16_t cref;
        uint16_t rwFirst;
        uint16_t rwLast;
        uint8_t colFirst;
        uint8_t colLast;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
