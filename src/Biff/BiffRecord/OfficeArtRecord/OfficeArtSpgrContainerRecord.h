#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"

namespace Ledgerkite {

// A group of shapes: the group shape first, then the shapes in it.
class OfficeArtSpgrContainerRecord : public OfficeArtContainerRecord {
public:
    OfficeArtSpgrContainerRecord();
    OfficeArtSpgrContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                                 uint32_t nDepth = 0);
};

}  // namespace Ledgerkite
