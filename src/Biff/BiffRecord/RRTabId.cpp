#include "Biff/BiffRecord/RRTabId.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

RRTabId::RRTabId(uint16_t nNumWorksheet)
    : BiffRecord(TYPE_RR_TAB_ID, 2 * static_cast<uint32_t>(nNumWorksheet))
{
    const MutableByteView data = GetMutableDataView();
    for (uint32_t i = 0; i < nNumWorksheet; ++i)
        data.SetUint16(2 * i, static_cast<uint16_t>(i + 1));
}

RRTabId::RRTabId(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_RR_TAB_ID);
}

}  // namespace Ledgerkite
