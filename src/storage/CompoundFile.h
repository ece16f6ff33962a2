#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "storage/CompoundFileHeader.h"

namespace Ledgerkite {

class BlockPool;
class MasterSectorAllocationTable;
class Sector;
class SectorAllocationTable;
class SectorChain;
class Stream;
class StreamDirectory;

// An OLE2 compound file held wholly in memory: the header, the allocation
// tables, the directory with its streams and every sector. Built empty and
// grown as streams are written, or loaded whole from a file; then saved.
class CompoundFile {
public:
    // The geometry of the files this library writes: 512-byte sectors, 64-byte
    // short sectors, and streams shorter than 4096 bytes kept in short sectors.
    static constexpr uint32_t SECTOR_SIZE = 512;
    static constexpr uint32_t SHORT_SECTOR_SIZE = 64;
    static constexpr uint32_t SHORT_STREAM_CUTOFF = 4096;

    CompoundFile(uint32_t nSectorSize, uint32_t nShortSectorSize, uint32_t nShortStreamCutoff);
    ~CompoundFile();
    CompoundFile(const CompoundFile&) = delete;
    CompoundFile& operator=(const CompoundFile&) = delete;

    // NULL for Stream::TYPE_EMPTY. The stream stays owned by the container.
    Stream* CreateStream(const char* szName, int eType);
    // The stream of that name, or NULL.
    Stream* GetStream(const char* szName) const;

    // True when the file was read; false when it cannot be opened or holds no
    // compound file. Damage found inside the container fails a check; past a
    // failed check that left a chain without its sectors, false.
    bool Load(const char* szPath);
    // False when the file cannot be opened or any write, the sync, the close
    // or the rename fails; a file the save would replace then keeps its bytes.
    bool Save(const char* szPath);

    const CompoundFileHeader& GetHeader() const { return m_header; }
    uint32_t GetSectorSize(bool bShort) const;
    // True when the chain is made of short sectors.
    bool IsShortSectorChain(const SectorChain* pSectorChain) const;
    SectorAllocationTable* GetSectorAllocationTable(bool bShort) const;
    MasterSectorAllocationTable* GetMasterSectorAllocationTable() const
    {
        return m_pMasterSectorAllocationTable;
    }
    StreamDirectory* GetStreamDirectory() const { return m_pStreamDirectory; }
    uint32_t GetNumSector(bool bShort) const;
    Sector* GetSector(int nSectorId, bool bShort) const;

    // Gives the chain one more sector, growing the tables and the store as
    // needed; false (after a failed check) when no sector could be given.
    bool AppendSectorToChain(SectorChain* pSectorChain);
    bool AppendDirectorySector();
    void ExtendSectorAllocationTable(bool bShort);

    // Follows the allocation table from nSectorId to the end of its chain.
    // Past a failed check on the way the chain stays short and Load refuses the file.
    void LoadSectorChain(SectorChain* pSectorChain, int nSectorId, bool bShort);

private:
    void DeleteContents();
    // Pools for sectors of the two sizes the header gives; none may be in use.
    void CreateSectorPools();
    // A sector of the regular or the short size, in that size's pool.
    Sector* CreateSector(int32_t nSectorId, const uint8_t* pData, bool bShort);
    void ExtendShortSectorAllocationTable();
    void ExtendRegularSectorAllocationTable();
    void ExtendMasterSectorAllocationTable();
    int32_t GetNextSectorId(int nSectorId, bool bShort) const;
    // Creates a zero-filled sector with the next id and adds it to the store.
    Sector* AppendNewStoreSector();
    bool HasValidShifts() const;
    // Reads the header and every whole sector; false when the file cannot be
    // read or holds no compound file.
    bool ReadFile(const char* szPath);
    bool ReadSectors(FILE* pFile, uint64_t nFileLength);
    void LoadMasterSectorAllocationTable();
    void LoadSectorAllocationTable();
    void LoadShortSectorAllocationTable();
    void LoadStreamDirectory();
    // Cuts the root entry's bytes into the short sectors.
    void CutShortSectors();
    void LoadStreams();
    // Appends a sector read from the file, counting it against a bound that
    // keeps a hostile file from making memory grow with the square of its size.
    // The bound also ends every loop over a file's chains; false once it is passed.
    bool AppendLoadedSector(SectorChain* pSectorChain, Sector* pSector, bool bShort);
    bool WriteSectors(FILE* pFile);

    CompoundFileHeader m_header;
    MasterSectorAllocationTable* m_pMasterSectorAllocationTable;
    SectorAllocationTable* m_pSectorAllocationTable;
    SectorAllocationTable* m_pShortSectorAllocationTable;
    StreamDirectory* m_pStreamDirectory;
    std::vector<Sector*> m_pSectorVector;
    std::vector<Sector*> m_pShortSectorVector;
    // Regular and short sectors are carved from these, a chunk at a time.
    std::unique_ptr<BlockPool> m_pSectorPool[2];
    // Sectors appended to chains while loading, regular and short.
    uint64_t m_nNumLoadedSectorAppend[2];
    // Set when a chain being loaded named a sector it could not be given.
    bool m_bLoadedChainCutShort;
};

}  // namespace Ledgerkite
