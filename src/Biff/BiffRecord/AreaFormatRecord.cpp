/*
 * Builds the record through its base class, then asserts that the header carries the area-format
 * type.
 */
#include "Biff/BiffRecord/AreaFormatRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

AreaFormatRecord::AreaFormatRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_AreaFormat);
}

}  // namespace Ledgerkite
