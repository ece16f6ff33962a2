#pragma once

#include <cstdint>

#include "storage/SectorAllocationTable.h"

namespace Ledgerkite {

class CompoundFileHeader;

// Lists the sectors that hold the sector allocation table: the first 109
// entries lie in the file header, the rest in MSAT sectors whose last word
// links to the next MSAT sector.
class MasterSectorAllocationTable : public SectorAllocationTable {
public:
    MasterSectorAllocationTable(uint32_t nSectorSize, CompoundFileHeader* pHeader);

    // Accepts only the sector the previous link names (loading).
    void AppendSector(Sector* pSector) override;
    // Adds an MSAT sector and links it from the header or the previous one.
    void AppendNewSector(Sector* pSector) override;
    int GetMasterEntry(int nIndex) const;
    void SetMasterEntry(int nIndex, int nValue);

    // How many SAT sectors the table can list.
    int GetNumMasterEntry() const;
    // Maps a master entry index to the raw index, skipping the link words.
    int GetRawIndex(int nIndex) const;
    // The id the next MSAT sector must have; negative when the chain ends.
    int GetSectorIdToAppend() const;

private:
    int GetNumWordPerSector() const { return int(m_nSectorSize / 4); }
    // Word nIndex of the table as stored: the header's words first, then
    // those of the MSAT sectors, link words included.
    int GetRawEntry(int nIndex) const;
    void SetRawEntry(int nIndex, int nValue);

    CompoundFileHeader* m_pHeader;
};

}  // namespace Ledgerkite
