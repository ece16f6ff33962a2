/*
 * Writes the rectangle as 16 zero bytes. The base constructor hands out a cleared buffer, so only
 * the version and instance are left to set here.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPGRRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtFSPGRRecord::OfficeArtFSPGRRecord() : OfficeArtRecord(TYPE_OFFICE_ART_FSPGR, DATA_SIZE)
{
    m_header.SetVersionAndInstance(1, 0);
}

OfficeArtFSPGRRecord::OfficeArtFSPGRRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                           uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FSPGR);
}

}  // namespace Ledgerkite
