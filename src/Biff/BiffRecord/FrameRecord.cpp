/*
 * Loads a FRAME record through the base constructor and asserts that its type matches.
 */
#include "Biff/BiffRecord/FrameRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

FrameRecord::FrameRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Frame);
}

}  // namespace Ledgerkite
