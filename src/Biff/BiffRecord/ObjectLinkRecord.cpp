/*
 * Hands header and stream to BiffRecord for reading, then asserts that the record type fits.
 */
#include "Biff/BiffRecord/ObjectLinkRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

ObjectLinkRecord::ObjectLinkRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_ObjectLink);
}

}  // namespace Ledgerkite
