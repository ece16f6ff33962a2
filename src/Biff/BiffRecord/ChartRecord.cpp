/*
 * Passes header and stream to the base class, then asserts the record is a Chart.
 */
#include "Biff/BiffRecord/ChartRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

ChartRecord::ChartRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Chart);
}

}  // namespace Ledgerkite
