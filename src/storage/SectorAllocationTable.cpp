/*
 * Treats the bytes of a sector chain as an array of 32-bit entries, and keeps a free count and a
 * search hint beside them. Appending a sector adds its free entries to the count, and SetEntry
 * keeps count and hint in step with later changes. GetFreeEntry finds an entry without claiming
 * it, so the same index comes back until the caller sets it.
 */
#include "storage/SectorAllocationTable.h"

#include "model/ByteView.h"
#include "model/MutableByteView.h"
#include "model/ReportAssertFailure.h"
#include "storage/Sector.h"

namespace Ledgerkite {

SectorAllocationTable::SectorAllocationTable(uint32_t nSectorSize)
    : SectorChain(nSectorSize), m_nNumFreeEntry(0), m_nLowestFreeHint(0)
{
}

void SectorAllocationTable::AppendSector(Sector* pSector)
{
    SectorChain::AppendSector(pSector);
    const ByteView view(pSector->GetDataPointer(), pSector->GetDataSize());
    for (uint32_t nOffset = 0; nOffset < pSector->GetDataSize(); nOffset += 4) {
        if (view.GetInt32(nOffset) == FREE_SECTOR)
            ++m_nNumFreeEntry;
    }
}

void SectorAllocationTable::AppendNewSector(Sector* pSector)
{
    // Filling comes first because AppendSector counts the free entries it finds in the bytes.
    FillWithFreeEntries(pSector);
    AppendSector(pSector);
}

void SectorAllocationTable::FillWithFreeEntries(Sector* pSector)
{
    const MutableByteView view(pSector->GetDataPointer(), pSector->GetDataSize());
    for (uint32_t nOffset = 0; nOffset < pSector->GetDataSize(); nOffset += 4)
        view.SetUint32(nOffset, uint32_t(FREE_SECTOR));
}

int SectorAllocationTable::GetNumEntry() const
{
    return int(GetDataSize() / 4);
}

int SectorAllocationTable::GetNumFreeEntry() const
{
    return m_nNumFreeEntry;
}

bool SectorAllocationTable::CheckEntryIndex(int nIndex) const
{
    // Both checks run, so a negative index reports the one it fails.
    const bool bNotNegative = LK_CHECK(nIndex >= 0);
    return LK_CHECK(nIndex < int(GetDataSize() / sizeof(int))) && bNotNegative;
}

int SectorAllocationTable::GetEntry(int nIndex) const
{
    return CheckEntryIndex(nIndex) ? ReadEntry(nIndex) : FREE_SECTOR;
}

int SectorAllocationTable::ReadEntry(int nIndex) const
{
    // With 512-byte sectors, entry 130 starts at byte 520, which is byte 8 of sector 1.
    const uint32_t nByteOffset = uint32_t(nIndex) * 4;
    const Sector* pSector = m_pSectorVector[nByteOffset / m_nSectorSize];
    return ByteView(pSector->GetDataPointer(), m_nSectorSize).GetInt32(nByteOffset % m_nSectorSize);
}

void SectorAllocationTable::SetEntry(int nIndex, int nValue)
{
    if (!CheckEntryIndex(nIndex))
        return;
    const int nOldValue = ReadEntry(nIndex);
    if (nOldValue == nValue)
        return;
    if (nValue == FREE_SECTOR) {
        ++m_nNumFreeEntry;
        // Freeing an entry below the hint must lower it, or the next search would miss that entry.
        // Taking an entry needs no change, as the hint is only a lower bound.
        if (nIndex < m_nLowestFreeHint)
            m_nLowestFreeHint = nIndex;
    }
    if (nOldValue == FREE_SECTOR)
        --m_nNumFreeEntry;
    const uint32_t nByteOffset = uint32_t(nIndex) * 4;
    Sector* pSector = m_pSectorVector[nByteOffset / m_nSectorSize];
    MutableByteView(pSector->GetDataPointer(), m_nSectorSize)
        .SetUint32(nByteOffset % m_nSectorSize, uint32_t(nValue));
}

int SectorAllocationTable::GetFreeEntry()
{
    const int nNumEntry = GetNumEntry();
    for (int i = m_nLowestFreeHint; i < nNumEntry; ++i) {
        if (ReadEntry(i) == FREE_SECTOR) {
            m_nLowestFreeHint = i;
            return i;
        }
    }
    // With the table full, the hint rests at its end, so a search after the next append starts at
    // the first new entry.
    m_nLowestFreeHint = nNumEntry;
    return -1;
}

}  // namespace Ledgerkite
