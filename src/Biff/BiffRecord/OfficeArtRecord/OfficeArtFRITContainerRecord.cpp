/*
 * Keeps the list as raw bytes and checks its header; records of this class come from parsing only.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFRITContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtFRITContainerRecord::OfficeArtFRITContainerRecord(const OfficeArtRecordHeader* pHeader,
                                                           const void* pData, uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FRIT_CONTAINER);
    // The division drops a remainder: 12 to 15 bytes all match 3 entries.
    LK_ASSERT(GetNumFRIT() == m_header.recLen / ENTRY_SIZE);
}

}  // namespace Ledgerkite
