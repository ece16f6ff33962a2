#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"

namespace Ledgerkite {

// The picture store of a drawing group: FBSE k (counted from 1) holds the
// picture whose BLIP id is k.
class OfficeArtBStoreContainerRecord : public OfficeArtContainerRecord {
public:
    OfficeArtBStoreContainerRecord();
    OfficeArtBStoreContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                   uint32_t nDataSize, uint32_t nDepth = 0);

    // Takes FBSE records only (any other fails a check and is deleted);
    // recInstance counts them.
    void AddOfficeArtRecord(OfficeArtRecord* pOfficeArtRecord) override;
};

}  // namespace Ledgerkite
