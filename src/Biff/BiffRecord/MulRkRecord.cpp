/*
 * Reads the XF index and RK value of each cell in a run, both through one private helper that
 * fixes the entry size at the packed 6 bytes of RkStruct.
 */
#include "Biff/BiffRecord/MulRkRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MulRkRecord::MulRkRecord(const BiffRecordHeader& header, Stream* pStream) : MulCellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MULRK);
    CheckFixedSize();
}

uint16_t MulRkRecord::GetXfIndex(uint16_t i) const
{
    uint32_t nOffset = 0;
    // Entry 1 starts at 4 + 6 = 10, so its ixfe is at 10 and its rk at 12.
    return GetEntryOffset(i, nOffset) ? GetDataView().GetUint16(nOffset + offsetof(RkStruct, ixfe)) : 0;
}

uint32_t MulRkRecord::GetRk(uint16_t i) const
{
    uint32_t nOffset = 0;
    // The RK value is returned as stored, not decoded to a number.
    return GetEntryOffset(i, nOffset) ? GetDataView().GetUint32(nOffset + offsetof(RkStruct, rk)) : 0;
}

bool MulRkRecord::GetEntryOffset(uint16_t i, uint32_t& nOffset) const
{
    return MulCellRecord::GetEntryOffset(i, sizeof(RkStruct), "nOffset + sizeof(RkStruct) < m_header.nSize",
                                         nOffset);
}

}  // namespace Ledgerkite
