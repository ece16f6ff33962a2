/*
 * Hands loading to the base class, then checks that the record type is the expected one.
 */
#include "Biff/BiffRecord/WsBoolRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

WsBoolRecord::WsBoolRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_WSBOOL);
}

}  // namespace Ledgerkite
