/*
 * Builds the record for writing, or loads it from a stream and asserts its type.
 */
#include "Biff/BiffRecord/Protect.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// Only type and size are given; the data stays as the base class leaves it.
Protect::Protect() : BiffRecord(TYPE_PROTECT, DATA_SIZE)
{
}

Protect::Protect(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_PROTECT);
}

}  // namespace Ledgerkite
