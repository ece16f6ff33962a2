/*
 * Ties the container base class to one record type; the base class parses, owns and writes the
 * children.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtDgContainerRecord::OfficeArtDgContainerRecord()
    : OfficeArtContainerRecord(TYPE_OFFICE_ART_DG_CONTAINER)
{
}

OfficeArtDgContainerRecord::OfficeArtDgContainerRecord(const OfficeArtRecordHeader* pHeader,
                                                       const void* pData, uint32_t nDataSize, uint32_t nDepth)
    : OfficeArtContainerRecord(pHeader, pData, nDataSize, nDepth)
{
    // Runs after the base constructor, so the children are already parsed here.
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_DG_CONTAINER);
}

}  // namespace Ledgerkite
