/*
 * Loads a LEGEND record through the base constructor and asserts that its type matches.
 */
#include "Biff/BiffRecord/LegendRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

LegendRecord::LegendRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Legend);
}

}  // namespace Ledgerkite
