/*
 * Loads the record from a stream and asserts its type; no constructor here builds one for writing.
 */
#include "Biff/BiffRecord/RefModeRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

RefModeRecord::RefModeRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_REFMODE);
}

}  // namespace Ledgerkite
