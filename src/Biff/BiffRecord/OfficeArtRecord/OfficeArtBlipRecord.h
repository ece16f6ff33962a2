#pragma once

#include <cstdint>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"

namespace Ledgerkite {

struct PictureEntry;

// A picture's bytes behind one or two 16-byte identifiers and a tag byte.
class OfficeArtBlipRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t UID_SIZE = 16;

    // Writer: a PNG or JPEG picture behind its MD4 digest.
    explicit OfficeArtBlipRecord(const PictureEntry* pPicture);
    OfficeArtBlipRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);

    // Where the image starts in the data of a BLIP of that recInstance: the
    // PNG and JPEG instances that carry a second identifier put it behind the
    // first.
    static uint32_t GetImageOffset(uint16_t recInstance);

    // rgbUid1, the UID_SIZE bytes that identify the picture.
    const uint8_t* GetUid() const { return m_pData; }
    const uint8_t* GetImageData() const;
    uint32_t GetImageDataSize() const;
};

}  // namespace Ledgerkite
