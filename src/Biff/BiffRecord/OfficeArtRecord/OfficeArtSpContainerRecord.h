#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"

namespace Ledgerkite {

// One shape with its properties, anchor and client data.
class OfficeArtSpContainerRecord : public OfficeArtContainerRecord {
public:
    OfficeArtSpContainerRecord();
    OfficeArtSpContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                               uint32_t nDepth = 0);
};

}  // namespace Ledgerkite
