/*
 * Puts a double after the common cell fields and reads it back from the same offset.
 */
#include "Biff/BiffRecord/NumberRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

NumberRecord::NumberRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, double fValue)
    : CellRecord(TYPE_NUMBER, sizeof(DataStruct), nColumn, nRow, nXfIndex)
{
    GetMutableDataView().SetDouble(offsetof(DataStruct, num), fValue);
}

NumberRecord::NumberRecord(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_NUMBER);
    // The size must match exactly, which lets GetValue read num without a check of its own.
    LK_ASSERT(m_header.nSize == sizeof(DataStruct));
}

double NumberRecord::GetValue() const
{
    return GetDataView().GetDouble(offsetof(DataStruct, num));
}

}  // namespace Ledgerkite
