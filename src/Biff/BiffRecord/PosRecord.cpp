#include "Biff/BiffRecord/PosRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

PosRecord::PosRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Pos);
}

}  // namespace Ledgerkite
