/*
 * Gives the container base class the drawing group's record type.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtDggContainerRecord::OfficeArtDggContainerRecord()
    : OfficeArtContainerRecord(TYPE_OFFICE_ART_DGG_CONTAINER)
{
}

// nDepth is handed on so that the base class can parse the children at nDepth + 1 and the limit in
// CreateFromData holds for the whole tree.
OfficeArtDggContainerRecord::OfficeArtDggContainerRecord(const OfficeArtRecordHeader* pHeader,
                                                         const void* pData, uint32_t nDataSize,
                                                         uint32_t nDepth)
    : OfficeArtContainerRecord(pHeader, pData, nDataSize, nDepth)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_DGG_CONTAINER);
}

}  // namespace Ledgerkite
