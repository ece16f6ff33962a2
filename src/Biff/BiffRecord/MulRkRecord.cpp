#include "Biff/BiffRecord/MulRkRecord.h"

#include <algorithm>
#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MulRkRecord::MulRkRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MULRK);
    LK_ASSERT(m_header.nSize >= FIXED_SIZE);
}

uint16_t MulRkRecord::GetRow() const
{
    return GetDataView().GetUint16(0);
}

uint16_t MulRkRecord::GetFirstColumn() const
{
    return GetDataView().GetUint16(2);
}

uint16_t MulRkRecord::GetNumRk() const
{
    if (m_header.nSize < FIXED_SIZE)
        return 0;
    // CONTINUE records can make the data longer than 0xFFFF entries: the count
    // stops at the last entry an index can reach rather than wrapping.
    const uint32_t nEntries = static_cast<uint32_t>((m_header.nSize - FIXED_SIZE) / sizeof(RkStruct));
    return static_cast<uint16_t>(std::min<uint32_t>(nEntries, UINT16_MAX));
}

uint16_t MulRkRecord::GetXfIndex(uint16_t i) const
{
    return IsEntry(i) ? GetDataView().GetUint16(FIRST_ENTRY + sizeof(RkStruct) * i + offsetof(RkStruct, ixfe))
                      : 0;
}

uint32_t MulRkRecord::GetRk(uint16_t i) const
{
    return IsEntry(i) ? GetDataView().GetUint32(FIRST_ENTRY + sizeof(RkStruct) * i + offsetof(RkStruct, rk))
                      : 0;
}

bool MulRkRecord::IsEntry(uint16_t i) const
{
    // The entry must end before the data does: colLast follows the last one.
    const uint32_t nOffset = FIRST_ENTRY + sizeof(RkStruct) * i;
    const bool bEntry = nOffset + sizeof(RkStruct) < m_header.nSize;
    LK_ASSERT_TEXT(bEntry, "nOffset + sizeof(RkStruct) < m_header.nSize");
    return bEntry;
}

}  // namespace Ledgerkite
