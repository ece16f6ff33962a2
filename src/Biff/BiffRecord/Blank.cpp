/*
 * Builds or loads a cell record that consists of the cell header alone, so a loaded one must be at
 * least that long.
 */
#include "Biff/BiffRecord/Blank.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

Blank::Blank(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex)
    : CellRecord(TYPE_BLANK, sizeof(DataStruct), nColumn, nRow, nXfIndex)
{
}

Blank::Blank(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BLANK);
    LK_ASSERT(m_header.nSize >= sizeof(DataStruct));
}

}  // namespace Ledgerkite
