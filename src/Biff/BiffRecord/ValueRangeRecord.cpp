/*
 * Loads a chart VALUERANGE record through the base class, then asserts that its type is the
 * expected one.
 */
#include "Biff/BiffRecord/ValueRangeRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

ValueRangeRecord::ValueRangeRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_ValueRange);
}

}  // namespace Ledgerkite
