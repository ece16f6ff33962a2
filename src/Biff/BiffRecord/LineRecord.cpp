/*
 * Loads a chart's LINE record through the base constructor and asserts its type.
 */
#include "Biff/BiffRecord/LineRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

LineRecord::LineRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Line);
}

}  // namespace Ledgerkite
