/*
 * Presents the header's words and the words of the chained MSAT sectors as one table. Callers use
 * master indexes, which count only real entries; these become raw indexes, which also count link
 * words, and a raw index then selects the header or the inherited sector storage.
 */
#include "storage/MasterSectorAllocationTable.h"

#include "model/ReportAssertFailure.h"
#include "storage/CompoundFileHeader.h"
#include "storage/Sector.h"

namespace Ledgerkite {

namespace {

const int NUM_HEADER_ENTRY = int(CompoundFileHeader::NUM_HEADER_MASTER_ENTRY);

}  // namespace

MasterSectorAllocationTable::MasterSectorAllocationTable(uint32_t nSectorSize, CompoundFileHeader* pHeader)
    : SectorAllocationTable(nSectorSize), m_pHeader(pHeader)
{
}

int MasterSectorAllocationTable::GetNumMasterEntry() const
{
    return NUM_HEADER_ENTRY + int(GetNumSector()) * (GetNumWordPerSector() - 1);
}

int MasterSectorAllocationTable::GetRawIndex(int nIndex) const
{
    LK_ASSERT(nIndex >= 0);
    if (nIndex < NUM_HEADER_ENTRY)
        return nIndex;
    // Adds one for each link word passed. With 512-byte sectors (127 entries and a link), master
    // 235 stays raw 235, while 236 becomes 237, because raw 236 is the first sector's link.
    return nIndex + (nIndex - NUM_HEADER_ENTRY) / (GetNumWordPerSector() - 1);
}

int MasterSectorAllocationTable::GetRawEntry(int nIndex) const
{
    // GetRawIndex passes a negative index through unchanged, so it is caught here.
    if (!LK_CHECK(nIndex >= 0))
        return FREE_SECTOR;
    if (nIndex < NUM_HEADER_ENTRY)
        return m_pHeader->GetMasterSectorAllocationTableWord(uint32_t(nIndex));
    return SectorAllocationTable::GetEntry(nIndex - NUM_HEADER_ENTRY);
}

void MasterSectorAllocationTable::SetRawEntry(int nIndex, int nValue)
{
    if (!LK_CHECK(nIndex >= 0))
        return;
    if (nIndex < NUM_HEADER_ENTRY)
        m_pHeader->SetMasterSectorAllocationTableWord(uint32_t(nIndex), nValue);
    else
        SectorAllocationTable::SetEntry(nIndex - NUM_HEADER_ENTRY, nValue);
}

int MasterSectorAllocationTable::GetMasterEntry(int nIndex) const
{
    return GetRawEntry(GetRawIndex(nIndex));
}

void MasterSectorAllocationTable::SetMasterEntry(int nIndex, int nValue)
{
    SetRawEntry(GetRawIndex(nIndex), nValue);
}

int MasterSectorAllocationTable::GetSectorIdToAppend() const
{
    if (GetNumSector() == 0)
        return m_pHeader->GetFirstMasterSectorAllocationTableSectorId();
    return SectorAllocationTable::GetEntry(GetNumEntry() - 1);
}

void MasterSectorAllocationTable::AppendSector(Sector* pSector)
{
    // Compared before appending: afterwards the last word would be the new sector's own link.
    LK_ASSERT(GetSectorIdToAppend() == pSector->GetSectorId());
    SectorChain::AppendSector(pSector);
}

void MasterSectorAllocationTable::AppendNewSector(Sector* pSector)
{
    FillWithFreeEntries(pSector);
    // Calls the base directly, since this class's AppendSector expects a link that is only written
    // below.
    SectorChain::AppendSector(pSector);
    // The count includes the new sector, so the link goes into the one before it: for the second
    // 512-byte sector, raw 108 + 128 = 236.
    const int nNumSector = int(GetNumSector());
    if (nNumSector == 1)
        m_pHeader->SetFirstMasterSectorAllocationTableSectorId(pSector->GetSectorId());
    else
        SetRawEntry(NUM_HEADER_ENTRY - 1 + (nNumSector - 1) * GetNumWordPerSector(), pSector->GetSectorId());
}

}  // namespace Ledgerkite
