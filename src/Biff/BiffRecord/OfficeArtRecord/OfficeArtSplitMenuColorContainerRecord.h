#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// The four most recently used colours of the drawing tools' split menus.
class OfficeArtSplitMenuColorContainerRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t DATA_SIZE = 16;

    OfficeArtSplitMenuColorContainerRecord();
    OfficeArtSplitMenuColorContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                           uint32_t nDataSize);
};

}  // namespace Ledgerkite
