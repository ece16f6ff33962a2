#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint32_t CB_NAME_OFFSET = 33;
}  // namespace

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
