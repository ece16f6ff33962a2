/*
 * Writes and reads the row, column and XF index that open the data of a cell record, so that
 * derived classes deal with what follows them.
 */
#include "Biff/BiffRecord/CellRecord.h"

#include <cstddef>

namespace Ledgerkite {

CellRecord::CellRecord(uint16_t nType, uint32_t nSize, uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex)
    : BiffRecord(nType, nSize)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(CellHeader, rw), nRow);
    data.SetUint16(offsetof(CellHeader, col), nColumn);
    data.SetUint16(offsetof(CellHeader, ixfe), nXfIndex);
}

// The size is not checked here although the getters need the first 6 bytes; Blank and
// BoolErrRecord check it for their own layouts.
CellRecord::CellRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
}

uint16_t CellRecord::GetRow() const
{
    return GetDataView().GetUint16(offsetof(CellHeader, rw));
}

uint16_t CellRecord::GetColumn() const
{
    return GetDataView().GetUint16(offsetof(CellHeader, col));
}

uint16_t CellRecord::GetXfIndex() const
{
    return GetDataView().GetUint16(offsetof(CellHeader, ixfe));
}

}  // namespace Ledgerkite
