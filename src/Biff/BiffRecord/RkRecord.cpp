/*
 * Loads an RK cell record and hands out its number still encoded.
 */
#include "Biff/BiffRecord/RkRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

RkRecord::RkRecord(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_RK);
    // GetRk reads at a fixed offset, so the data must hold the whole struct.
    LK_ASSERT(m_header.nSize == sizeof(DataStruct));
}

uint32_t RkRecord::GetRk() const
{
    return GetDataView().GetUint32(offsetof(DataStruct, rk));
}

}  // namespace Ledgerkite
