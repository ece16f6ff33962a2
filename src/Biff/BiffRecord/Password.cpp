/*
 * Builds the record for writing, or loads it from a stream and asserts its type.
 */
#include "Biff/BiffRecord/Password.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// Sets no data itself, so the 0 comes from the base class.
Password::Password() : BiffRecord(TYPE_PASSWORD, DATA_SIZE)
{
}

Password::Password(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_PASSWORD);
}

}  // namespace Ledgerkite
