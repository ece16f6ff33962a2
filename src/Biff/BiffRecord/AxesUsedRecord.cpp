/*
 * The base constructor reads the data first; the assertion then confirms the type, 0x1046.
 */
#include "Biff/BiffRecord/AxesUsedRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

AxesUsedRecord::AxesUsedRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_AxesUsed);
}

}  // namespace Ledgerkite
