#include "Biff/BiffRecord/SelectionRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

SelectionRecord::SelectionRecord() : BiffRecord(TYPE_SELECTION, sizeof(DataStruct))
{
    // The active cell (row 5, column 6) is not the one cell its range selects
    // (row 6, column 5); files have always been written this way.
    const MutableByteView data = GetMutableDataView();
    data.SetUint8(offsetof(DataStruct, pnn), 3);
    data.SetUint16(offsetof(DataStruct, rwAct), 5);
    data.SetUint16(offsetof(DataStruct, colAct), 6);
    data.SetUint16(offsetof(DataStruct, cref), 1);
    data.SetUint16(offsetof(DataStruct, rwFirst), 6);
    data.SetUint16(offsetof(DataStruct, rwLast), 6);
    data.SetUint8(offsetof(DataStruct, colFirst), 5);
    data.SetUint8(offsetof(DataStruct, colLast), 5);
}

SelectionRecord::SelectionRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_SELECTION);
}

}  // namespace Ledgerkite
