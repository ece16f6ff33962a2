/*
 * Loads a chart UNITS record through the base class, then asserts that its type matches.
 */
#include "Biff/BiffRecord/UnitsRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

UnitsRecord::UnitsRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Units);
}

}  // namespace Ledgerkite
