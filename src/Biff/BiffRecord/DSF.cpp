/*
 * Builds a DSF record without setting its 16-bit value, or loads one and checks its type.
 */
#include "Biff/BiffRecord/DSF.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

DSF::DSF() : BiffRecord(TYPE_DSF, DATA_SIZE)
{
}

DSF::DSF(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_DSF);
}

}  // namespace Ledgerkite
