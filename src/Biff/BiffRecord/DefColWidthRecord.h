#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// DEFCOLWIDTH: the default column width in characters. Nothing reads it back.
class DefColWidthRecord : public BiffRecord {
public:
    explicit DefColWidthRecord(uint16_t nDefaultColumnWidth);
    DefColWidthRecord(const BiffRecordHeader& header, Stream* pStream);

private:
#pragma pack(push, 1)
    struct DataStruct {
        uint16_t cchdefColWidth;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
