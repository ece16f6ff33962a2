#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint32_t UID_SIZE = 16;
const uint32_t TAG_SIZE = 1;
}  // namespace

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
        return 2 * UID_SIZE + TAG_SIZE;
    default:
        return UID_SIZE + TAG_SIZE;
    }
}

const uint8_t* OfficeArtBlipRecord::GetImageData() const
{
    return GetImageDataSize() == 0 ? nullptr : m_pData + GetImageOffset(GetInstance());
}

uint32_t OfficeArtBlipRecord::GetImageDataSize() const
{
    const uint32_t nOffset = GetImageOffset(GetInstance());
    return m_nDataSize > nOffset ? m_nDataSize - nOffset : 0;
}

}  // namespace Ledgerkite
