/*
 * Reads an End record through the base class and asserts its type.
 */
#include "Biff/BiffRecord/EndRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

EndRecord::EndRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_End);
}

}  // namespace Ledgerkite
