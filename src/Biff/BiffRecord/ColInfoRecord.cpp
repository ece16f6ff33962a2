/*
 * Writes and reads the width and hidden state of a run of columns. Both directions address the
 * data through offsets in the same packed struct, so its layout must match the bytes on disk.
 */
#include "Biff/BiffRecord/ColInfoRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

namespace {

const uint16_t FLAG_HIDDEN = 0x0001;

}  // namespace

ColInfoRecord::ColInfoRecord(uint16_t nFirstColumn, uint16_t nLastColumn, uint16_t nWidth, bool bHidden)
    : BiffRecord(TYPE_COLINFO, sizeof(DataStruct))
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(DataStruct, colFirst), nFirstColumn);
    data.SetUint16(offsetof(DataStruct, colLast), nLastColumn);
    data.SetUint16(offsetof(DataStruct, coldx), nWidth);
    // The columns' cells take the default style, the first cell XF.
    data.SetUint16(offsetof(DataStruct, ixfe), WorkbookGlobals::FIRST_CELL_XF_INDEX);
    // The flags stay 0 for visible columns.
    if (bHidden)
        data.SetUint16(offsetof(DataStruct, flags), FLAG_HIDDEN);
}

ColInfoRecord::ColInfoRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_COLINFO);
    // The minimum is 10 bytes, the end of flags, so the getters stay within a record that lacks
    // the last two.
    LK_ASSERT(m_header.nSize >= MIN_SIZE);
}

uint16_t ColInfoRecord::GetFirstColumn() const
{
    return GetDataView().GetUint16(offsetof(DataStruct, colFirst));
}

uint16_t ColInfoRecord::GetLastColumn() const
{
    return GetDataView().GetUint16(offsetof(DataStruct, colLast));
}

uint16_t ColInfoRecord::GetWidth() const
{
    return GetDataView().GetUint16(offsetof(DataStruct, coldx));
}

bool ColInfoRecord::IsHidden() const
{
    // The mask ignores the other flag bits: 0x1001 is hidden, 0x1000 is not.
    return (GetDataView().GetUint16(offsetof(DataStruct, flags)) & FLAG_HIDDEN) != 0;
}

}  // namespace Ledgerkite
