#include "Biff/BiffRecord/SupBookRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_CTAB = 0;
const uint32_t OFFSET_CCH = 2;

// In place of a file name's length: this SUPBOOK stands for the workbook itself.
const uint16_t CCH_SELF_REFERENCE = 0x0401;

}  // namespace

SupBookRecord::SupBookRecord(uint16_t nNumWorksheet) : BiffRecord(TYPE_SUP_BOOK, DATA_SIZE)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_CTAB, nNumWorksheet);
    data.SetUint16(OFFSET_CCH, CCH_SELF_REFERENCE);
}

SupBookRecord::SupBookRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_SUP_BOOK);
}

bool SupBookRecord::IsInternal() const
{
    const ByteView data = GetDataView();
    return data.Holds(OFFSET_CCH, 2) && data.GetUint16(OFFSET_CCH) == CCH_SELF_REFERENCE;
}

}  // namespace Ledgerkite
