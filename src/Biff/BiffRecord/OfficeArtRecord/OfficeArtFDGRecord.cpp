/*
 * Writes a fixed 8-byte shape count and last shape id, or keeps a parsed record's bytes as they
 * are.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGRecord.h"

#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtFDGRecord::OfficeArtFDGRecord() : OfficeArtRecord(TYPE_OFFICE_ART_FDG, DATA_SIZE)
{
    // The instance is the drawing id, and it matches the id 1 that OfficeArtFDGGBlockRecord writes
    // for its cluster.
    m_header.SetVersionAndInstance(0, 1);
    MutableByteCursor fields(GetMutableDataView());
    fields.WriteUint32(3);      // csp
    fields.WriteUint32(0x403);  // spidCur
}

OfficeArtFDGRecord::OfficeArtFDGRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                       uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FDG);
}

}  // namespace Ledgerkite
