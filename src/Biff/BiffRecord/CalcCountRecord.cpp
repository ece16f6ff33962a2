/*
 * Loads a CALCCOUNT record through the base class and asserts only that the type matches.
 */
#include "Biff/BiffRecord/CalcCountRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

CalcCountRecord::CalcCountRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_CALCCOUNT);
}

}  // namespace Ledgerkite
