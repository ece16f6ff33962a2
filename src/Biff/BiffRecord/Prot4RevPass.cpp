/*
 * Builds the two-byte record for writing, or loads it from a stream and asserts its type.
 */
#include "Biff/BiffRecord/Prot4RevPass.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

Prot4RevPass::Prot4RevPass() : BiffRecord(TYPE_PROT_4_REV_PASS, DATA_SIZE)
{
}

Prot4RevPass::Prot4RevPass(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    // The header comes from the caller, so this catches a wrong dispatch.
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_PROT_4_REV_PASS);
}

}  // namespace Ledgerkite
