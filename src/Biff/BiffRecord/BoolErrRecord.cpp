#include "Biff/BiffRecord/BoolErrRecord.h"

#include <cstddef>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

BoolErrRecord::BoolErrRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, bool bValue)
    : CellRecord(TYPE_BOOLERR, sizeof(DataStruct), nColumn, nRow, nXfIndex)
{
    // fError is not written: it stays 0 from the zeroed data, which is what IsBoolean looks for.
    GetMutableDataView().SetUint8(offsetof(DataStruct, bBoolErr), bValue ? 1 : 0);
}

BoolErrRecord::BoolErrRecord(const BiffRecordHeader& header, Stream* pStream) : CellRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BOOLERR);
    // LibreOffice writes one byte more; the value and its kind are in the first eight.
    LK_ASSERT(m_header.nSize >= sizeof(DataStruct));
}

bool BoolErrRecord::IsBoolean() const
{
    return GetDataView().GetUint8(offsetof(DataStruct, fError)) == 0;
}

bool BoolErrRecord::GetBoolean() const
{
    // The byte is an error code when fError is set, so ask IsBoolean first.
    return GetDataView().GetUint8(offsetof(DataStruct, bBoolErr)) == 1;
}

}  // namespace Ledgerkite
