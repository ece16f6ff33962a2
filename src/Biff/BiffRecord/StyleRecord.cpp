/*
 * Leaves loading to the base class and adds just a check of the record type.
 */
#include "Biff/BiffRecord/StyleRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

StyleRecord::StyleRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_STYLE);
}

}  // namespace Ledgerkite
