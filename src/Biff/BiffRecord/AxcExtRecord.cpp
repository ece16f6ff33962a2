/*
 * Lets the base constructor read the data, then asserts that the type was 0x1062.
 */
#include "Biff/BiffRecord/AxcExtRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

AxcExtRecord::AxcExtRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_AxcExt);
}

}  // namespace Ledgerkite
