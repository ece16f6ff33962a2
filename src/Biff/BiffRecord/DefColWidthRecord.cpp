/*
 * Writes the default column width as the one field of its record, or loads such a record, checking
 * the type but not the size, on which no getter here depends.
 */
#include "Biff/BiffRecord/DefColWidthRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

DefColWidthRecord::DefColWidthRecord(uint16_t nDefaultColumnWidth)
    : BiffRecord(TYPE_DEFCOLWIDTH, sizeof(DataStruct))
{
    GetMutableDataView().SetUint16(offsetof(DataStruct, cchdefColWidth), nDefaultColumnWidth);
}

DefColWidthRecord::DefColWidthRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_DEFCOLWIDTH);
}

}  // namespace Ledgerkite
