/*
 * Builds an EXCEL9FILE record that has a header and no data, or loads one and checks its type, not
 * its size.
 */
#include "Biff/BiffRecord/Excel9File.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

Excel9File::Excel9File() : BiffRecord(TYPE_EXCEL9_FILE, DATA_SIZE)
{
}

Excel9File::Excel9File(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_EXCEL9_FILE);
}

}  // namespace Ledgerkite
