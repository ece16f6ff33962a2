/*
 * Writes a fixed user name as an XLUnicodeString into a record whose size does not depend on the
 * name's length, or loads one and checks its type.
 */
#include "Biff/BiffRecord/WriteAccess.h"

#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

const char USER_NAME[] = "Quill Marsh";

}  // namespace

WriteAccess::WriteAccess() : BiffRecord(TYPE_WRITE_ACCESS, DATA_SIZE)
{
    StringToXLUnicodeString(USER_NAME, GetMutableDataView());
}

WriteAccess::WriteAccess(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_WRITE_ACCESS);
}

}  // namespace Ledgerkite
