/*
 * Creates the record at its fixed size without setting a value, or loads one and checks its type.
 */
#include "Biff/BiffRecord/WinProtect.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

WinProtect::WinProtect() : BiffRecord(TYPE_WIN_PROTECT, DATA_SIZE)
{
}

WinProtect::WinProtect(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_WIN_PROTECT);
}

}  // namespace Ledgerkite
