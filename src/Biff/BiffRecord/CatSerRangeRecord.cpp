/*
 * Leaves the reading of a CatSerRange record to the base constructor, then asserts its type.
 */
#include "Biff/BiffRecord/CatSerRangeRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

CatSerRangeRecord::CatSerRangeRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_CatSerRange);
}

}  // namespace Ledgerkite
