/*
 * Builds a DATE1904 record without setting its value, or loads one and checks its type, not its
 * value.
 */
#include "Biff/BiffRecord/Date1904.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

Date1904::Date1904() : BiffRecord(TYPE_DATE_1904, DATA_SIZE)
{
}

Date1904::Date1904(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_DATE_1904);
}

}  // namespace Ledgerkite
