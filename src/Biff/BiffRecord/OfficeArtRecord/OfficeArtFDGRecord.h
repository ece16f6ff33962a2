#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// A worksheet drawing's shape count and last shape id; recInstance is the drawing id.
class OfficeArtFDGRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t DATA_SIZE = 8;

    OfficeArtFDGRecord();
    OfficeArtFDGRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);
};

}  // namespace Ledgerkite
