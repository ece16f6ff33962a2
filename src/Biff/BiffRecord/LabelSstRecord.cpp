/*
 * Puts a 32-bit string index after the common cell fields and reads it back from the same offset.
 */
#include "Biff/BiffRecord/LabelSstRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

LabelSstRecord::LabelSstRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, uint32_t nSstIndex)
    : CellRecord(TYPE_LABELSST, sizeof(DataStruct), nColumn, nRow, nXfIndex)
{
    GetMutableDataView().SetUint32(offsetof(DataStruct, isst), nSstIndex);
}

LabelSstRecord::LabelSstRecord(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_LABELSST);
    // The size must match exactly, which lets GetSstIndex read isst without a check of its own.
    LK_ASSERT(m_header.nSize == sizeof(DataStruct));
}

uint32_t LabelSstRecord::GetSstIndex() const
{
    return GetDataView().GetUint32(offsetof(DataStruct, isst));
}

}  // namespace Ledgerkite
