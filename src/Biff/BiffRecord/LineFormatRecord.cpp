/*
 * Loads a LINEFORMAT record through the base constructor and asserts that its type matches.
 */
#include "Biff/BiffRecord/LineFormatRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

LineFormatRecord::LineFormatRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_LineFormat);
}

}  // namespace Ledgerkite
