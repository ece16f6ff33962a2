/*
 * Holds the four colours as a plain 16-byte data block: the default constructor writes a fixed set
 * through a cursor, the other takes over bytes already read. The base class owns the bytes in both
 * cases.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSplitMenuColorContainerRecord.h"

#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

OfficeArtSplitMenuColorContainerRecord::OfficeArtSplitMenuColorContainerRecord()
    : OfficeArtRecord(TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER, DATA_SIZE)
{
    // Version 0 and instance 4 give the header word (4 << 4) | 0 = 0x0040.
    m_header.SetVersionAndInstance(0, 4);
    // The cursor moves on 4 bytes per write, so the four writes fill DATA_SIZE exactly.
    MutableByteCursor fields(GetMutableDataView());
    fields.WriteUint32(0x0800000D);  // fill colour
    fields.WriteUint32(0x0800000C);  // line colour
    fields.WriteUint32(0x08000017);  // shape colour
    fields.WriteUint32(0x100000F7);  // 3-D colour
}

OfficeArtSplitMenuColorContainerRecord::OfficeArtSplitMenuColorContainerRecord(
    const OfficeArtRecordHeader* pHeader, const void* pData, uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == TYPE_OFFICE_ART_SPLIT_MENU_COLOR_CONTAINER);
}

}  // namespace Ledgerkite
