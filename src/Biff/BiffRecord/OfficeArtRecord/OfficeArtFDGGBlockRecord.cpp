/*
 * Fills the six 32-bit fields of the shape-id block for writing, or keeps a parsed block's bytes
 * uninterpreted.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGGBlockRecord.h"

#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtFDGGBlockRecord::OfficeArtFDGGBlockRecord(uint32_t nPictures)
    : OfficeArtRecord(TYPE_OFFICE_ART_FDGG_BLOCK, DATA_SIZE)
{
    // The cursor moves on with each write, so the order of these calls is the layout: six fields
    // of 4 bytes fill DATA_SIZE exactly. For 3 pictures, cspSaved is 4 and cspidCur is 6.
    MutableByteCursor fields(GetMutableDataView());
    fields.WriteUint32(0x801);          // spidMax
    fields.WriteUint32(2);              // cidcl
    fields.WriteUint32(nPictures + 1);  // cspSaved
    fields.WriteUint32(1);              // cdgSaved
    fields.WriteUint32(1);              // drawing id of the cluster
    fields.WriteUint32(2 * nPictures);  // cspidCur of the cluster
}

OfficeArtFDGGBlockRecord::OfficeArtFDGGBlockRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                                   uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_FDGG_BLOCK);
}

}  // namespace Ledgerkite
