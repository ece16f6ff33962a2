#pragma once

#include <cstdint>

#include "storage/SectorChain.h"

namespace Ledgerkite {

// A table of one 32-bit entry per sector, kept in a chain of its own sectors:
// each entry names the next sector of its chain or marks the sector.
class SectorAllocationTable : public SectorChain {
public:
    static constexpr int32_t FREE_SECTOR = -1;
    static constexpr int32_t END_OF_CHAIN = -2;
    static constexpr int32_t SECTOR_ALLOCATION_TABLE_SECTOR = -3;
    static constexpr int32_t MASTER_SECTOR_ALLOCATION_TABLE_SECTOR = -4;

    explicit SectorAllocationTable(uint32_t nSectorSize);

    // Counts the free entries of a sector read from a file.
    void AppendSector(Sector* pSector) override;
    // Marks every entry of a newly allocated table sector free.
    void AppendNewSector(Sector* pSector) override;
    int GetNumEntry() const;
    int GetNumFreeEntry() const;
    int GetEntry(int nIndex) const;
    void SetEntry(int nIndex, int nValue);

    // The lowest free index, or -1 when every entry is in use.
    int GetFreeEntry();

protected:
    // Writes FREE_SECTOR into every word of the sector.
    static void FillWithFreeEntries(Sector* pSector);
    // Checks nIndex against the table; false when it lies outside.
    bool CheckEntryIndex(int nIndex) const;
    // Entry nIndex, which the caller has already checked.
    int ReadEntry(int nIndex) const;

private:
    int32_t m_nNumFreeEntry;
    // No entry below this index is free. It lets GetFreeEntry resume where the
    // last search stopped instead of rescanning the whole table each time.
    int m_nLowestFreeHint;
};

}  // namespace Ledgerkite
