#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"

#include "model/Picture.h"
#include "model/PictureEntry.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint32_t CB_NAME_OFFSET = 33;
const uint16_t FBSE_VERSION = 2;

// The BLIP kind written into btWin32, btMacOS and recInstance, and the
// reserved byte that goes with it.
struct BlipKind {
    uint8_t nBlipType;
    uint8_t nReserved;
};

BlipKind GetBlipKind(int32_t nFormat)
{
    switch (nFormat) {
    case Picture::FORMAT_PNG:
        return BlipKind{6, 6};
    case Picture::FORMAT_JPEG:
        return BlipKind{5, 2};
    default:
        LK_ASSERT(false);
        return BlipKind{0, 0};
    }
}

}  // namespace

OfficeArtFBSERecord::OfficeArtFBSERecord(const PictureEntry* pPicture)
    : OfficeArtRecord(TYPE_OFFICE_ART_FBSE, 0), m_pBlipRecord(new OfficeArtBlipRecord(pPicture))
{
    const uint64_t nBlipSize = m_pBlipRecord->GetWriteSize();
    const uint64_t nDataSize = FIXED_SIZE + nBlipSize;
    LK_ASSERT(nDataSize <= UINT32_MAX);
    SetDataSize(static_cast<uint32_t>(nDataSize));
    const BlipKind kind = GetBlipKind(pPicture->nFormat);
    m_header.SetVersionAndInstance(FBSE_VERSION, kind.nBlipType);

    MutableByteView data = GetMutableDataView();
    data.SetUint8(0, kind.nBlipType);  // btWin32
    data.SetUint8(1, kind.nBlipType);  // btMacOS
    // rgbUid: the BLIP holds the digest of the same bytes already.
    data.SetBytes(2, m_pBlipRecord->GetUid(), OfficeArtBlipRecord::UID_SIZE);
    data.SetUint16(18, 0x00FF);  // tag
    data.SetUint32(20, static_cast<uint32_t>(nBlipSize));
    data.SetUint32(24, 1);  // cRef
    data.SetUint8(34, kind.nReserved);
    m_pBlipRecord->Write(m_pData + FIXED_SIZE);
}

OfficeArtFBSERecord::OfficeArtFBSERecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                         uint32_t nDataSize, uint32_t nDepth)
    : OfficeArtRecord(pHeader, pData, nDataSize), m_pBlipRecord(nullptr)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FBSE);
    if (m_nDataSize < FIXED_SIZE)
        return;
    const uint32_t nBlipOffset = FIXED_SIZE + GetDataView().GetUint8(CB_NAME_OFFSET);
    if (m_nDataSize < nBlipOffset)
        return;
    OfficeArtRecord* pEmbedded = CreateFromData(m_pData + nBlipOffset, m_nDataSize - nBlipOffset, nDepth + 1);
    // Only a BLIP may stand here; anything else leaves the entry without one.
    m_pBlipRecord = dynamic_cast<OfficeArtBlipRecord*>(pEmbedded);
    if (m_pBlipRecord == nullptr)
        delete pEmbedded;
}

OfficeArtFBSERecord::~OfficeArtFBSERecord()
{
    delete m_pBlipRecord;
}

}  // namespace Ledgerkite
