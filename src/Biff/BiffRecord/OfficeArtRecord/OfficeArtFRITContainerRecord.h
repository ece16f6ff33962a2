#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// The drawing group's list of recently used tool settings: read, never
// interpreted. Holds recInstance entries of 4 bytes.
class OfficeArtFRITContainerRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t ENTRY_SIZE = 4;

    OfficeArtFRITContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);

    uint16_t GetNumFRIT() const { return GetInstance(); }
};

}  // namespace Ledgerkite
