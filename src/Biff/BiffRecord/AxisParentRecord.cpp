/*
 * The base constructor consumes the record from the stream before the body asserts type 0x1041.
 */
#include "Biff/BiffRecord/AxisParentRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

AxisParentRecord::AxisParentRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_AxisParent);
}

}  // namespace Ledgerkite
