/*
 * Limits a picture store to FBSE children and keeps the count in its header in step as they are
 * added. Parsing does not pass through this override, since a base constructor cannot call it.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtBStoreContainerRecord::OfficeArtBStoreContainerRecord()
    : OfficeArtContainerRecord(TYPE_OFFICE_ART_B_STORE_CONTAINER)
{
}

OfficeArtBStoreContainerRecord::OfficeArtBStoreContainerRecord(const OfficeArtRecordHeader* pHeader,
                                                               const void* pData, uint32_t nDataSize,
                                                               uint32_t nDepth)
    : OfficeArtContainerRecord(pHeader, pData, nDataSize, nDepth)
{
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_B_STORE_CONTAINER);
}

void OfficeArtBStoreContainerRecord::AddOfficeArtRecord(OfficeArtRecord* pOfficeArtRecord)
{
    const bool bIsFbse = pOfficeArtRecord->GetType() == TYPE_OFFICE_ART_FBSE;
    LK_ASSERT_TEXT(bIsFbse, "pOfficeArtRecord->GetType() == TYPE_OFFICE_ART_FBSE");
    // A refused record is neither attached nor deleted here.
    if (!bIsFbse)
        return;
    OfficeArtContainerRecord::AddOfficeArtRecord(pOfficeArtRecord);
    // Set after the add so that the new record is counted: adding the third FBSE makes recInstance
    // 3.
    m_header.SetVersionAndInstance(m_header.GetVersion(), GetNumOfficeArtRecord());
}

}  // namespace Ledgerkite
