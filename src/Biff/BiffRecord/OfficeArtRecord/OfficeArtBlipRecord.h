#pragma once

#include <cstdint>
#include <vector>

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipLayout.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"
#include "model/MetafileFrame.h"
#include "model/PictureEntry.h"

namespace Ledgerkite {

class Picture;
struct OfficeArtMetafileHeader;

// A picture's bytes behind one or two 16-byte identifiers and a tag byte
// (bitmaps) or a metafile header (metafiles, whose bytes are usually
// deflated).
class OfficeArtBlipRecord : public OfficeArtRecord {
public:
    static constexpr uint32_t UID_SIZE = OfficeArtBlipLayout::UID_SIZE;

    // Writer: the picture behind the MD4 digest of its bytes, in the form of
    // its format; a metafile's deflated bytes behind its header.
    explicit OfficeArtBlipRecord(const PictureEntry* pPicture);
    OfficeArtBlipRecord(const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize);

    // The picture as its BLIP will store it: a metafile's bytes deflated once.
    static PictureEntry MakePictureEntry(const Picture& picture);
    // The bytes the writer constructor puts out for the entry, header included.
    static uint64_t GetWriteSizeOf(const PictureEntry& entry);
    // The bytes in front of the image in the data of a parsed BLIP: its
    // identifiers with the tag byte, or with a metafile's header.
    static uint32_t GetImageOffset(uint16_t recType, uint16_t recInstance);

    // The Picture::FORMAT_ value of the BLIP's record type.
    uint32_t GetPictureFormat() const { return GetForm().nFormat; }
    // rgbUid1, the UID_SIZE bytes that identify the picture.
    const uint8_t* GetUid() const { return m_pData; }
    // The bytes stored behind the header; a metafile's may be deflated.
    const uint8_t* GetImageData() const;
    uint32_t GetImageDataSize() const;

    // The bytes ReadPicture gives at most: a deflated metafile's cbSize,
    // otherwise the bytes stored. False, after a failed check, for a metafile
    // without a whole header, with stored bytes past its data, or stored in a
    // way it names no reader for.
    bool GetPictureSize(uint32_t* pSize) const;
    // The picture's bytes, and a metafile's frame (all zero for a bitmap): a
    // deflated metafile inflated, no more than GetPictureSize bytes. False,
    // after a failed check, when they cannot be had.
    bool ReadPicture(std::vector<uint8_t>* pBytes, MetafileFrame* pFrame) const;

private:
    const BlipForm& GetForm() const;
    // The metafile header and the stored bytes behind it, checked as
    // GetPictureSize says.
    bool ReadMetafile(OfficeArtMetafileHeader* pHeader, ByteView* pStored) const;
};

}  // namespace Ledgerkite
