#include "Biff/BiffRecord/MulBlank.h"

#include <algorithm>
#include <cstdint>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MulBlank::MulBlank(uint16_t nFirstColumn, uint16_t nRow, const std::vector<uint16_t>& nXfIndexVector)
    : BiffRecord(TYPE_MULBLANK, static_cast<uint32_t>(FIXED_SIZE + IXF_CELL_SIZE * nXfIndexVector.size()))
{
    LK_ASSERT(nXfIndexVector.size() > 1);
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(0, nRow);
    data.SetUint16(2, nFirstColumn);
    uint32_t nOffset = FIRST_ENTRY;
    for (uint16_t nXfIndex : nXfIndexVector) {
        data.SetUint16(nOffset, nXfIndex);
        nOffset += IXF_CELL_SIZE;
    }
    data.SetUint16(nOffset, static_cast<uint16_t>(nFirstColumn + nXfIndexVector.size() - 1));
}

MulBlank::MulBlank(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MULBLANK);
    LK_ASSERT(m_header.nSize >= FIXED_SIZE);
}

uint16_t MulBlank::GetRow() const
{
    return GetDataView().GetUint16(0);
}

uint16_t MulBlank::GetFirstColumn() const
{
    return GetDataView().GetUint16(2);
}

uint16_t MulBlank::GetNumXf() const
{
    if (m_header.nSize < FIXED_SIZE)
        return 0;
    // CONTINUE records can make the data longer than 0xFFFF entries: the count
    // stops at the last entry an index can reach rather than wrapping.
    const uint32_t nEntries = static_cast<uint32_t>((m_header.nSize - FIXED_SIZE) / IXF_CELL_SIZE);
    return static_cast<uint16_t>(std::min<uint32_t>(nEntries, UINT16_MAX));
}

uint16_t MulBlank::GetXfIndex(uint16_t i) const
{
    // The entry must end before the data does: colLast follows the last one.
    const uint32_t nOffset = FIRST_ENTRY + IXF_CELL_SIZE * i;
    const bool bEntry = nOffset + IXF_CELL_SIZE < m_header.nSize;
    LK_ASSERT_TEXT(bEntry, "nOffset + sizeof(BiffStructure::IXFCell) < m_header.nSize");
    return bEntry ? GetDataView().GetUint16(nOffset) : 0;
}

}  // namespace Ledgerkite
