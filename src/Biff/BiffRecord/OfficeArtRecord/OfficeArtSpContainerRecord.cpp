/*
 * Builds the shape container either with only its type set, for writing, or from a header and
 * bytes; the base class does the reading and nDepth passes through to it unchanged.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtSpContainerRecord::OfficeArtSpContainerRecord()
    : OfficeArtContainerRecord(TYPE_OFFICE_ART_SP_CONTAINER)
{
}

OfficeArtSpContainerRecord::OfficeArtSpContainerRecord(const OfficeArtRecordHeader* pHeader,
                                                       const void* pData, uint32_t nDataSize, uint32_t nDepth)
    : OfficeArtContainerRecord(pHeader, pData, nDataSize, nDepth)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_SP_CONTAINER);
}

}  // namespace Ledgerkite
