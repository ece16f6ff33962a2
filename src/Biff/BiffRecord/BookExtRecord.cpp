/*
 * Builds a BOOKEXT record with three fields set and the others left as created, or loads one and
 * checks its type but not its size.
 */
#include "Biff/BiffRecord/BookExtRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_RT = 0;
const uint32_t OFFSET_CB = 12;
const uint32_t OFFSET_CONDITIONAL_FLAGS = 20;

const uint8_t CONDITIONAL_FLAGS_DEFAULT = 0x02;

}  // namespace

BookExtRecord::BookExtRecord() : BiffRecord(TYPE_BOOK_EXT, DATA_SIZE)
{
    const MutableByteView data = GetMutableDataView();
    // The data repeats the record type and, on the next line, the data size of 22, although the
    // record header carries both.
    data.SetUint16(OFFSET_RT, TYPE_BOOK_EXT);
    data.SetUint32(OFFSET_CB, DATA_SIZE);
    data.SetUint8(OFFSET_CONDITIONAL_FLAGS, CONDITIONAL_FLAGS_DEFAULT);
}

BookExtRecord::BookExtRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BOOK_EXT);
}

}  // namespace Ledgerkite
