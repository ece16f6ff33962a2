/*
 * Has the base constructor read a ChartFormat record, then asserts the type from the header.
 */
#include "Biff/BiffRecord/ChartFormatRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

ChartFormatRecord::ChartFormatRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_ChartFormat);
}

}  // namespace Ledgerkite
