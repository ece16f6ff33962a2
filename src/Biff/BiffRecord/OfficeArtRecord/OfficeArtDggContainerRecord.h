#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"

namespace Ledgerkite {

// The drawing group: every picture of the workbook with the drawing defaults.
class OfficeArtDggContainerRecord : public OfficeArtContainerRecord {
public:
    OfficeArtDggContainerRecord();
    OfficeArtDggContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                                uint32_t nDepth = 0);
};

}  // namespace Ledgerkite
