/*
 * Writes a row range starting at 0 by setting only its exclusive end: 10 covers rows 0 to 9.
 * Loading asserts the type alone.
 */
#include "Biff/BiffRecord/DimensionRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

DimensionRecord::DimensionRecord(uint32_t nRowMac) : BiffRecord(TYPE_DIMENSION, sizeof(DataStruct))
{
    GetMutableDataView().SetUint32(offsetof(DataStruct, rwMac), nRowMac);
}

DimensionRecord::DimensionRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_DIMENSION);
}

}  // namespace Ledgerkite
