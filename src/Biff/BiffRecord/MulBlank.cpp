/*
 * Writes and reads the XF indexes of a run of styled empty cells. MulCellRecord's constructor
 * sizes the data and fills in the row and both columns before the body here runs, so only the
 * entries between them are left to write.
 */
#include "Biff/BiffRecord/MulBlank.h"

#include <cstddef>
#include <cstdint>

#include "Biff/BiffRecord/BiffStructure.h"
#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MulBlank::MulBlank(uint16_t nFirstColumn, uint16_t nRow, const std::vector<uint16_t>& nXfIndexVector)
    : MulCellRecord(TYPE_MULBLANK, nFirstColumn, nRow, sizeof(BiffStructure::IXFCell), nXfIndexVector.size())
{
    LK_ASSERT(nXfIndexVector.size() > 1);
    // Each entry is one BiffStructure::IXFCell: its ixfe alone.
    MutableByteCursor entries(GetMutableDataView(), FIRST_ENTRY);
    for (uint16_t nXfIndex : nXfIndexVector)
        entries.WriteUint16(nXfIndex);
}

MulBlank::MulBlank(const BiffRecordHeader& header, Stream* pStream) : MulCellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MULBLANK);
    CheckFixedSize();
}

uint16_t MulBlank::GetXfIndex(uint16_t i) const
{
    uint32_t nOffset = 0;
    // A failed check that returns makes the result 0, so a caller can't tell it from a stored
    // index of 0.
    return GetEntryOffset(i, sizeof(BiffStructure::IXFCell),
                          "nOffset + sizeof(BiffStructure::IXFCell) < m_header.nSize", nOffset)
               ? GetDataView().GetUint16(nOffset + offsetof(BiffStructure::IXFCell, ixfe))
               : 0;
}

}  // namespace Ledgerkite
