/*
 * Sizes a BIFF record's data to the tree's write size, then has the OfficeArt tree serialise
 * itself into it.
 */
#include "Biff/BiffRecord/StoreOfficeArtRecord.h"

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

void StoreOfficeArtRecord(const OfficeArtRecord* pOfficeArtRecord, BiffRecord* pBiffRecord)
{
    const uint64_t nWriteSize = pOfficeArtRecord->GetWriteSize();
    // Tested before the cast below, which would keep only the low 32 bits.
    if (!LK_CHECK(nWriteSize <= UINT32_MAX))
        return;
    pBiffRecord->ResizeData(static_cast<uint32_t>(nWriteSize));
    pOfficeArtRecord->Write(pBiffRecord->GetData());
}

}  // namespace Ledgerkite
