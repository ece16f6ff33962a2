/*
 * Takes a BRAI record's bytes in through the base constructor, then asserts the type.
 */
#include "Biff/BiffRecord/BraiRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

BraiRecord::BraiRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BRAI);
}

}  // namespace Ledgerkite
