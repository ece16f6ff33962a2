#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"

#include "model/PictureEntry.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint16_t FBSE_VERSION = 2;
const uint16_t TAG = 0x00FF;
}  // namespace

OfficeArtFBSERecord::OfficeArtFBSERecord(const PictureEntry* pPicture)
    : OfficeArtRecord(TYPE_OFFICE_ART_FBSE, 0), m_pBlipRecord(new OfficeArtBlipRecord(pPicture))
{
    const uint64_t nBlipSize = m_pBlipRecord->GetWriteSize();
    const uint64_t nDataSize = FIXED_SIZE + nBlipSize;
    LK_ASSERT(nDataSize <= UINT32_MAX);
    SetDataSize(static_cast<uint32_t>(nDataSize));
    // The BLIP's writer has checked the format and made a BLIP of its form.
    const BlipForm& form = *OfficeArtBlipLayout::FindReadForm(m_pBlipRecord->GetType());
    m_header.SetVersionAndInstance(FBSE_VERSION, form.btBlip);

    MutableByteView data = GetMutableDataView();
    data.SetUint8(OFFSET_BT_WIN32, form.btBlip);
    data.SetUint8(OFFSET_BT_MAC_OS, form.btBlip);
    // rgbUid: the BLIP holds the digest of the same bytes already.
    data.SetBytes(OFFSET_RGB_UID, m_pBlipRecord->GetUid(), OfficeArtBlipRecord::UID_SIZE);
    data.SetUint16(OFFSET_TAG, TAG);
    data.SetUint32(OFFSET_SIZE, static_cast<uint32_t>(nBlipSize));
    data.SetUint32(OFFSET_C_REF, 1);
    data.SetUint8(OFFSET_UNUSED2, form.nFbseUnused2);
    m_pBlipRecord->Write(data.GetSubView(FIXED_SIZE, nBlipSize).GetData());
}

uint64_t OfficeArtFBSERecord::GetWriteSizeOf(const PictureEntry& entry)
{
    return OfficeArtRecordHeader::SIZE + FIXED_SIZE + OfficeArtBlipRecord::GetWriteSizeOf(entry);
}

OfficeArtFBSERecord::OfficeArtFBSERecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                         uint32_t nDataSize, uint32_t nDepth)
    : OfficeArtRecord(pHeader, pData, nDataSize), m_pBlipRecord(nullptr)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FBSE);
    const ByteView data = GetDataView();
    if (!data.Holds(0, FIXED_SIZE))
        return;
    // The name, cbName bytes, stands between the fixed fields and the BLIP.
    const uint32_t nBlipOffset = FIXED_SIZE + data.GetUint8(OFFSET_CB_NAME);
    if (!data.Holds(nBlipOffset, 0))
        return;
    const ByteView blip = data.GetSubView(nBlipOffset, data.GetSize() - nBlipOffset);
    OfficeArtRecord* pEmbedded =
        CreateFromData(blip.GetData(), static_cast<uint32_t>(blip.GetSize()), nDepth + 1);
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
