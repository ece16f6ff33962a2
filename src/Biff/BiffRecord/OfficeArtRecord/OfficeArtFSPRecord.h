#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

// A shape's id and kind flags; recInstance is the shape type.
class OfficeArtFSPRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t DATA_SIZE = 8;

    OfficeArtFSPRecord(uint16_t shapeType, uint32_t spid, bool fGroup, bool fPatriarch, bool fHaveAnchor,
                       bool fHaveSpt);
    OfficeArtFSPRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);
};

}  // namespace Ledgerkite
