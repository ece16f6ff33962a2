#include "Biff/BiffRecord/PlotAreaRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

PlotAreaRecord::PlotAreaRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_PlotArea);
}

}  // namespace Ledgerkite
