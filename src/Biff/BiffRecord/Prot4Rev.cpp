/*
 * Builds the record for writing, or loads it and asserts its type.
 */
#include "Biff/BiffRecord/Prot4Rev.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// The value is not set here; it is what the base class puts there.
Prot4Rev::Prot4Rev() : BiffRecord(TYPE_PROT_4_REV, DATA_SIZE)
{
}

Prot4Rev::Prot4Rev(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_PROT_4_REV);
}

}  // namespace Ledgerkite
