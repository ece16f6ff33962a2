/*
 * Loads a FONTX record through the base constructor and asserts that its type matches.
 */
#include "Biff/BiffRecord/FontXRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

FontXRecord::FontXRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_FontX);
}

}  // namespace Ledgerkite
