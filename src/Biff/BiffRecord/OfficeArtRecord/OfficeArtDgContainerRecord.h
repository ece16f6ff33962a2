/*
 * Declares a container that adds only its record type to the base class, which either starts empty
 * or parses its children.
 */
#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"

namespace Ledgerkite {

// The drawing of one worksheet.
class OfficeArtDgContainerRecord : public OfficeArtContainerRecord {
public:
    OfficeArtDgContainerRecord();
    OfficeArtDgContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize,
                               uint32_t nDepth = 0);
};

}  // namespace Ledgerkite
