/*
 * Takes its data through the base constructor and then asserts type 0x101D.
 */
#include "Biff/BiffRecord/AxisRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

AxisRecord::AxisRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Axis);
}

}  // namespace Ledgerkite
