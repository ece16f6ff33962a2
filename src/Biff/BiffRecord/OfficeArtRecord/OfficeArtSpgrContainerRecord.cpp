/*
 * Builds the shape group container either with only its type set, for writing, or from a header
 * and bytes; the base class reads those, and the type is checked only once it has finished.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpgrContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtSpgrContainerRecord::OfficeArtSpgrContainerRecord()
    : OfficeArtContainerRecord(TYPE_OFFICE_ART_SPGR_CONTAINER)
{
}

OfficeArtSpgrContainerRecord::OfficeArtSpgrContainerRecord(const OfficeArtRecordHeader* pHeader,
                                                           const void* pData, uint32_t nDataSize,
                                                           uint32_t nDepth)
    : OfficeArtContainerRecord(pHeader, pData, nDataSize, nDepth)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_SPGR_CONTAINER);
}

}  // namespace Ledgerkite
