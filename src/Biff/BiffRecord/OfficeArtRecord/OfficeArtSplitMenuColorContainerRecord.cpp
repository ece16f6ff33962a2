/*
 * Fills in a new split menu colour record with four fixed colour values, or takes over the bytes
 * of one that was read.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSplitMenuColorContainerRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtSplitMenuColorContainerRecord::OfficeArtSplitMenuColorContainerRecord()
    : OfficeArtRecord(TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER, DATA_SIZE)
{
    // Gives nBitMask 0x0040: instance 4, one per colour, sits above the four version bits.
    m_header.SetVersionAndInstance(0, 4);
    MutableByteView data = GetMutableDataView();
    data.SetUint32(0, 0x0800000D);   // fill colour
    data.SetUint32(4, 0x0800000C);   // line colour
    data.SetUint32(8, 0x08000017);   // shape colour
    data.SetUint32(12, 0x100000F7);  // 3-D colour
}

OfficeArtSplitMenuColorContainerRecord::OfficeArtSplitMenuColorContainerRecord(
    const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER);
}

}  // namespace Ledgerkite
