#include "Biff/BiffRecord/SerToCrtRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

SerToCrtRecord::SerToCrtRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_SerToCrt);
}

}  // namespace Ledgerkite
