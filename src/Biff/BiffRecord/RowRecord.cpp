#include "Biff/BiffRecord/RowRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

namespace {

// fUnsynced (bit 6), the reserved byte 0x01 (bits 8-15) and the first cell XF as ixfe (bits 16-27).
const uint32_t ROW_FLAGS = 0x00000140 | uint32_t(WorkbookGlobals::FIRST_CELL_XF_INDEX) << 16;
const uint32_t FLAG_DY_ZERO = 0x00000020;

}  // namespace

RowRecord::RowRecord(uint16_t nRow, uint16_t nHeight, bool bZeroHeight)
    : BiffRecord(TYPE_ROW, sizeof(DataStruct))
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(DataStruct, rw), nRow);
    data.SetUint16(offsetof(DataStruct, colMac), Worksheet::MAX_COLUMN);
    data.SetUint16(offsetof(DataStruct, miyRw), nHeight);
    data.SetUint32(offsetof(DataStruct, flags), bZeroHeight ? ROW_FLAGS | FLAG_DY_ZERO : ROW_FLAGS);
}

RowRecord::RowRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_ROW);
    // A longer record passes, since the getters read only within the struct.
    LK_ASSERT(m_header.nSize >= sizeof(DataStruct));
}

uint16_t RowRecord::GetRow() const
{
    return GetDataView().GetUint16(offsetof(DataStruct, rw));
}

uint16_t RowRecord::GetHeight() const
{
    return GetDataView().GetUint16(offsetof(DataStruct, miyRw));
}

bool RowRecord::IsZeroHeight() const
{
    return (GetDataView().GetUint32(offsetof(DataStruct, flags)) & FLAG_DY_ZERO) != 0;
}

}  // namespace Ledgerkite
