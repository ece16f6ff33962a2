/*
 * Loads a MARKERFORMAT record through the base constructor and asserts that its type matches.
 */
#include "Biff/BiffRecord/MarkerFormatRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

MarkerFormatRecord::MarkerFormatRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_MarkerFormat);
}

}  // namespace Ledgerkite
