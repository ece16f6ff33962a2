#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// The drawing group's shape-id bookkeeping: one cluster for the one drawing id
// the worksheets use.
class OfficeArtFDGGBlockRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t DATA_SIZE = 24;

    // For a drawing group holding nPictures pictures.
    explicit OfficeArtFDGGBlockRecord(uint32_t nPictures);
    OfficeArtFDGGBlockRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);
};

}  // namespace Ledgerkite
