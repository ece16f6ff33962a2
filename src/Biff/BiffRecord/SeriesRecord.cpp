#include "Biff/BiffRecord/SeriesRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

SeriesRecord::SeriesRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Series);
}

}  // namespace Ledgerkite
