/*
 * Builds a BOOKBOOL record without setting its two data bytes, or loads one and checks its type.
 */
#include "Biff/BiffRecord/BookBool.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

BookBool::BookBool() : BiffRecord(TYPE_BOOK_BOOL, DATA_SIZE)
{
}

BookBool::BookBool(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BOOK_BOOL);
}

}  // namespace Ledgerkite
