/*
 * Loads a chart TEXT record through the base class, then asserts its type.
 */
#include "Biff/BiffRecord/TextRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

TextRecord::TextRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_Text);
}

}  // namespace Ledgerkite
