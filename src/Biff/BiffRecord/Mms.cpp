/*
 * Builds an MMS record of DATA_SIZE bytes, or checks the type of one read in.
 */
#include "Biff/BiffRecord/Mms.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

Mms::Mms() : BiffRecord(TYPE_MMS, DATA_SIZE)
{
}

Mms::Mms(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MMS);
}

}  // namespace Ledgerkite
