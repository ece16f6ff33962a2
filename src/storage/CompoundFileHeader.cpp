/*
 * Does the byte work behind the compound file header: zeroing it, stamping and checking its
 * signature, and reaching the master table words by index.
 */
#include "storage/CompoundFileHeader.h"

#include <cstring>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

CompoundFileHeader::CompoundFileHeader()
{
    Clear();
}

void CompoundFileHeader::Clear()
{
    std::memset(m_aData, 0, SIZE);
}

bool CompoundFileHeader::HasSignature() const
{
    return std::memcmp(m_aData, SIGNATURE, sizeof(SIGNATURE)) == 0;
}

void CompoundFileHeader::SetSignature()
{
    MutableView().SetBytes(0, SIGNATURE, sizeof(SIGNATURE));
}

int32_t CompoundFileHeader::GetMasterSectorAllocationTableWord(uint32_t nIndex) const
{
    LK_ASSERT(nIndex < NUM_HEADER_MASTER_ENTRY);
    // Words lie four bytes apart, so index 108 gives 76 + 432 = 508, the last four bytes of the
    // header.
    return View().GetInt32(MASTER_TABLE_OFFSET + 4 * size_t(nIndex));
}

void CompoundFileHeader::SetMasterSectorAllocationTableWord(uint32_t nIndex, int32_t nValue)
{
    LK_ASSERT(nIndex < NUM_HEADER_MASTER_ENTRY);
    MutableView().SetUint32(MASTER_TABLE_OFFSET + 4 * size_t(nIndex), uint32_t(nValue));
}

}  // namespace Ledgerkite
