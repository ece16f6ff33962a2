/*
 * Takes an EXTERNNAME record from the stream through the base constructor, then asserts that its
 * type matches.
 */
#include "Biff/BiffRecord/ExternNameRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

ExternNameRecord::ExternNameRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_EXTERN_NAME);
}

}  // namespace Ledgerkite
