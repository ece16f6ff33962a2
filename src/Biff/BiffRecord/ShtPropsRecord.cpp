#include "Biff/BiffRecord/ShtPropsRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

ShtPropsRecord::ShtPropsRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_ShtProps);
}

}  // namespace Ledgerkite
