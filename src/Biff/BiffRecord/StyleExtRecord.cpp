/*
 * Loads the record through the base class and checks only that its type matches.
 */
#include "Biff/BiffRecord/StyleExtRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

StyleExtRecord::StyleExtRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_STYLE_EXT);
}

}  // namespace Ledgerkite
