/*
 * The base constructor reads the record, normally an empty one, before type 0x1033 is asserted.
 */
#include "Biff/BiffRecord/BeginRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

BeginRecord::BeginRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Begin);
}

}  // namespace Ledgerkite
