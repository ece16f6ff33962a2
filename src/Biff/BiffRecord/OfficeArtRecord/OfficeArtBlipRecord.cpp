/*
 * Wraps the bytes of a picture as a BLIP, made of an MD4 digest as identifier, a tag byte and the
 * image, and finds the image again in a BLIP read from data. A BLIP read in may carry two
 * identifiers, so its recInstance decides where the image starts. GetImageData and
 * GetImageDataSize share GetImageOffset, which keeps pointer and length in agreement.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"

#include "Biff/Md4Context.h"
#include "model/Picture.h"
#include "model/PictureEntry.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint32_t TAG_SIZE = 1;
const uint8_t TAG = 0xFF;

// Record type and recInstance of the BLIP of a picture format; only PNG and
// JPEG pictures can be written.
OfficeArtRecordHeader MakeWriterHeader(const PictureEntry* pPicture)
{
    switch (pPicture->nFormat) {
    case Picture::FORMAT_PNG:
        // The upper 12 bits are recInstance and the low 4 the version, so 0x6E00 means instance
        // 0x6E0. GetImageOffset does not list it, so it counts one identifier, as the writer
        // stores.
        return OfficeArtRecordHeader{0x6E00, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_PNG, 0};
    case Picture::FORMAT_JPEG:
        return OfficeArtRecordHeader{0x46A0, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_JPEG, 0};
    default:
        LK_ASSERT(false);
        return OfficeArtRecordHeader{0, 0, 0};
    }
}

uint32_t GetWriterDataSize(const PictureEntry* pPicture)
{
    // Tested before the sum is formed, because a 32-bit addition would wrap and give too small a
    // buffer.
    LK_ASSERT(pPicture->nDataSize <= UINT32_MAX - OfficeArtBlipRecord::UID_SIZE - TAG_SIZE);
    return pPicture->nDataSize + OfficeArtBlipRecord::UID_SIZE + TAG_SIZE;
}

}  // namespace

OfficeArtBlipRecord::OfficeArtBlipRecord(const PictureEntry* pPicture)
    : OfficeArtRecord(MakeWriterHeader(pPicture).recType, GetWriterDataSize(pPicture))
{
    m_header.nBitMask = MakeWriterHeader(pPicture).nBitMask;
    // The digest covers the image bytes alone, so equal pictures get equal identifiers.
    ComputeMd4(pPicture->pData, pPicture->nDataSize, m_pData);
    MutableByteView data = GetMutableDataView();
    data.SetUint8(UID_SIZE, TAG);
    data.SetBytes(UID_SIZE + TAG_SIZE, pPicture->pData, pPicture->nDataSize);
}

OfficeArtBlipRecord::OfficeArtBlipRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                         uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_BLIP_EMF || m_header.recType == TYPE_OFFICE_ART_BLIP_WMF ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_PICT ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_JPEG || m_header.recType == TYPE_OFFICE_ART_BLIP_PNG ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_DIB || m_header.recType == TYPE_OFFICE_ART_BLIP_TIFF ||
              m_header.recType == TYPE_OFFICE_ART_BLIP_JPEG_CMYK);
}

uint32_t OfficeArtBlipRecord::GetImageOffset(uint16_t recInstance)
{
    switch (recInstance) {
    case 0x46B:  // JPEG (RGB)
    case 0x6E3:  // JPEG (CMYK)
    case 0x6E1:  // PNG
    case 0x7A9:  // DIB
    case 0x6E5:  // TIFF
        // An odd instance marks a BLIP that carries a second identifier.
        return 2 * UID_SIZE + TAG_SIZE;
    // Any instance not listed above is taken to have one identifier.
    default:
        return UID_SIZE + TAG_SIZE;
    }
}

const uint8_t* OfficeArtBlipRecord::GetImageData() const
{
    // Null when no byte follows the tag, so the pointer is never formed beyond short data.
    return GetImageDataSize() == 0 ? nullptr : m_pData + GetImageOffset(GetInstance());
}

uint32_t OfficeArtBlipRecord::GetImageDataSize() const
{
    const uint32_t nOffset = GetImageOffset(GetInstance());
    // Comparing first keeps the unsigned subtraction from wrapping: data one byte shorter than the
    // offset gives 0, not 4294967295.
    return m_nDataSize > nOffset ? m_nDataSize - nOffset : 0;
}

}  // namespace Ledgerkite
