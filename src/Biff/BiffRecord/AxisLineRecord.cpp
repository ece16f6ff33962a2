/*
 * Reading is left to the base constructor; the body just asserts type 0x1021 afterwards.
 */
#include "Biff/BiffRecord/AxisLineRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

AxisLineRecord::AxisLineRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_AxisLine);
}

}  // namespace Ledgerkite
