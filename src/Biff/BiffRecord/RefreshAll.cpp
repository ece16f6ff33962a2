/*
 * Builds the two-byte record for writing, or loads it from a stream and asserts that its type is
 * REFRESHALL.
 */
#include "Biff/BiffRecord/RefreshAll.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

RefreshAll::RefreshAll() : BiffRecord(TYPE_REFRESH_ALL, DATA_SIZE)
{
}

RefreshAll::RefreshAll(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_REFRESH_ALL);
}

}  // namespace Ledgerkite
