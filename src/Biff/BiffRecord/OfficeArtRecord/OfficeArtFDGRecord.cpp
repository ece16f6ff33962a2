/*
 * Writes the same two values for each new drawing, or keeps those of a parsed one.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtFDGRecord::OfficeArtFDGRecord() : OfficeArtRecord(TYPE_OFFICE_ART_FDG, DATA_SIZE)
{
    // Instance 1 is the drawing id, the same id that OfficeArtFDGGBlockRecord writes into its
    // cluster.
    m_header.SetVersionAndInstance(0, 1);
    MutableByteView data = GetMutableDataView();
    data.SetUint32(0, 3);      // csp
    data.SetUint32(4, 0x403);  // spidCur
}

OfficeArtFDGRecord::OfficeArtFDGRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                       uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FDG);
}

}  // namespace Ledgerkite
