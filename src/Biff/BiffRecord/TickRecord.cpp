/*
 * Loads a chart TICK record through the base class, then asserts its type.
 */
#include "Biff/BiffRecord/TickRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

TickRecord::TickRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Tick);
}

}  // namespace Ledgerkite
