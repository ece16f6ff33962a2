/*
 * Lays out and reads the frame that the multi-cell records share: a 4-byte header, the entries,
 * and a 2-byte last column. The subclass passes its entry size on each call, and the number of
 * entries follows from the data size alone, not from the stored columns.
 */
#include "Biff/BiffRecord/MulCellRecord.h"

#include <algorithm>
#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MulCellRecord::MulCellRecord(uint16_t nType, uint16_t nFirstColumn, uint16_t nRow, uint32_t nEntrySize,
                             size_t nNumEntry)
    : BiffRecord(nType, static_cast<uint32_t>(FIXED_SIZE + nEntrySize * nNumEntry))
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(MulCellHeader, rw), nRow);
    data.SetUint16(offsetof(MulCellHeader, colFirst), nFirstColumn);
    // Three cells from column 5 store 5 + 3 - 1 = 7 in the last two bytes.
    data.SetUint16(m_header.nSize - sizeof(uint16_t), static_cast<uint16_t>(nFirstColumn + nNumEntry - 1));
}

MulCellRecord::MulCellRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
}

void MulCellRecord::CheckFixedSize() const
{
    LK_ASSERT(m_header.nSize >= FIXED_SIZE);
}

uint16_t MulCellRecord::GetRow() const
{
    return GetDataView().GetUint16(offsetof(MulCellHeader, rw));
}

uint16_t MulCellRecord::GetFirstColumn() const
{
    return GetDataView().GetUint16(offsetof(MulCellHeader, colFirst));
}

uint16_t MulCellRecord::GetNumEntry(uint32_t nEntrySize) const
{
    // The subtraction below is unsigned and would wrap for data this short.
    if (m_header.nSize < FIXED_SIZE)
        return 0;
    const uint32_t nEntries = (m_header.nSize - FIXED_SIZE) / nEntrySize;
    return static_cast<uint16_t>(std::min<uint32_t>(nEntries, UINT16_MAX));
}

bool MulCellRecord::GetEntryOffset(uint16_t i, uint32_t nEntrySize, const char* szCheckText,
                                   uint32_t& nOffset) const
{
    nOffset = FIRST_ENTRY + nEntrySize * i;
    // Three 2-byte entries make nSize 12: entry 2 ends at 10 and passes, entry 3 would end at 12,
    // over colLast, and fails.
    return LK_CHECK_TEXT(nOffset + nEntrySize < m_header.nSize, szCheckText);
}

}  // namespace Ledgerkite
