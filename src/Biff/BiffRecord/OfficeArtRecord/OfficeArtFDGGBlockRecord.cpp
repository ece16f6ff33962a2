/*
 * Fills a fixed 24-byte block of six 32-bit values, four for the whole group and two for its
 * single cluster. Only two of them depend on the number of pictures.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFDGGBlockRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtFDGGBlockRecord::OfficeArtFDGGBlockRecord(uint32_t nPictures)
    : OfficeArtRecord(TYPE_OFFICE_ART_FDGG_BLOCK, DATA_SIZE)
{
    MutableByteView data = GetMutableDataView();
    data.SetUint32(0, 0x801);           // spidMax
    data.SetUint32(4, 2);               // cidcl
    // With 3 pictures, cspSaved becomes 4 here and cspidCur below becomes 6.
    data.SetUint32(8, nPictures + 1);   // cspSaved
    data.SetUint32(12, 1);              // cdgSaved
    data.SetUint32(16, 1);              // drawing id of the cluster
    data.SetUint32(20, 2 * nPictures);  // cspidCur of the cluster
}

OfficeArtFDGGBlockRecord::OfficeArtFDGGBlockRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                                   uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_FDGG_BLOCK);
}

}  // namespace Ledgerkite
