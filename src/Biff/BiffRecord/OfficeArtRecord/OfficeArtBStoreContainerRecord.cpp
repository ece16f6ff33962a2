/*
 * Keeps a container whose children are FBSE records only and whose header carries their number.
 * Children are appended through one override, which checks the type, passes ownership on and then
 * updates the header.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"

#include <memory>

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
    // Owned from here on, so a refused record is freed whether the check throws or carries on.
    std::unique_ptr<OfficeArtRecord> pChild(pOfficeArtRecord);
    if (!LK_CHECK_TEXT(pChild->GetType() == TYPE_OFFICE_ART_FBSE,
                       "pOfficeArtRecord->GetType() == TYPE_OFFICE_ART_FBSE"))
        return;
    // Ownership is released only after the type check, so the early return above still deletes the
    // record.
    OfficeArtContainerRecord::AddOfficeArtRecord(pChild.release());
    // Must follow the add to count the new child: the third FBSE sets recInstance to 3. The
    // version stays as it was.
    m_header.SetVersionAndInstance(m_header.GetVersion(), GetNumOfficeArtRecord());
}

}  // namespace Ledgerkite
