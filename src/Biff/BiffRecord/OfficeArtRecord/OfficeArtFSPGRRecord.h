#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// The group shape's rectangle, left empty.
class OfficeArtFSPGRRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t DATA_SIZE = 16;

    OfficeArtFSPGRRecord();
    OfficeArtFSPGRRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);
};

}  // namespace Ledgerkite
