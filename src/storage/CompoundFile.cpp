/*
 * Reads, grows and writes a compound file: a header followed by equal sectors, which allocation
 * tables link into chains. All sectors are held in memory in two vectors, regular and short, where
 * a sector's id is its index; this class owns them, while tables, directory and streams refer to
 * them. A chain grows through AppendSectorToChain, which extends the allocation tables when they
 * have no free entry. Load reads the sectors first and then builds the master table, sector table,
 * short table, directory, short sectors and streams, each step relying on earlier ones. Save
 * copies the short sectors back into the root entry's chain before writing.
 */
#include "storage/CompoundFile.h"

#include <algorithm>
#include <vector>

#include "model/BlockPool.h"
#include "model/ReportAssertFailure.h"
#include "storage/FileReplacement.h"
#include "storage/MasterSectorAllocationTable.h"
#include "storage/Sector.h"
#include "storage/SectorAllocationTable.h"
#include "storage/SectorChain.h"
#include "storage/Stream.h"
#include "storage/StreamDirectory.h"

namespace Ledgerkite {

namespace {

const uint16_t MINOR_VERSION = 0x003E;
// Loading accepts both major versions, while a newly constructed container is marked as version 3.
const uint16_t MAJOR_VERSION_3 = 3;
const uint16_t MAJOR_VERSION_4 = 4;
const uint16_t HEADER_BYTE_ORDER = 0xFFFE;
// A shift is the base-2 logarithm of a size in bytes: 9 gives 512, 12 gives 4096 and 6 gives 64.
const uint16_t VERSION_3_SECTOR_SHIFT = 9;
const uint16_t VERSION_4_SECTOR_SHIFT = 12;
const uint16_t SHORT_SECTOR_SHIFT = 6;
// Sectors read or written in one fread or fwrite.
const uint32_t NUM_SECTOR_PER_TRANSFER = 256;
// Beyond twice its sectors, a file is making chains share sectors.
const uint64_t LOADED_SECTOR_APPEND_SLACK = 16;

// Finds the smallest shift whose power of two reaches the argument, so 512 gives 9 and 1 gives 0.
// The result is exact for powers of two, which the constructor's assertions ask for.
uint16_t Log2(uint32_t nPowerOfTwo)
{
    uint16_t nShift = 0;
    while ((uint32_t(1) << nShift) < nPowerOfTwo)
        ++nShift;
    return nShift;
}

}  // namespace

// Builds an empty container with a root entry and no other stream. The order of the steps is fixed
// by what they use: the pools need the shifts, the sector table records its sectors in the master
// table, the directory takes a sector from the sector table, and the short table changes the size
// of the root entry.
CompoundFile::CompoundFile(uint32_t nSectorSize, uint32_t nShortSectorSize, uint32_t nShortStreamCutoff)
    : m_pMasterSectorAllocationTable(nullptr),
      m_pSectorAllocationTable(nullptr),
      m_pShortSectorAllocationTable(nullptr),
      m_pStreamDirectory(nullptr),
      m_nNumLoadedSectorAppend{0, 0},
      m_bLoadedChainCutShort(false)
{
    // n & (n - 1) clears the lowest set bit, so it is zero for a power of two: 512 & 511 is 0,
    // while 600 & 599 is 592. Zero would pass as well, which is why the short size has an
    // assertion of its own.
    LK_ASSERT(nSectorSize >= Sector::MINIMUM_SECTOR_SIZE && ((nSectorSize & (nSectorSize - 1)) == 0));
    LK_ASSERT(nShortSectorSize < nSectorSize && ((nShortSectorSize & (nShortSectorSize - 1)) == 0));
    LK_ASSERT(nShortSectorSize != 0);

    m_header.SetSignature();
    m_header.SetMinorVersion(MINOR_VERSION);
    m_header.SetMajorVersion(MAJOR_VERSION_3);
    m_header.SetByteOrder(HEADER_BYTE_ORDER);
    m_header.SetSectorShift(Log2(nSectorSize));
    m_header.SetShortSectorShift(Log2(nShortSectorSize));
    for (uint32_t i = 0; i < CompoundFileHeader::NUM_HEADER_MASTER_ENTRY; ++i)
        m_header.SetMasterSectorAllocationTableWord(i, SectorAllocationTable::FREE_SECTOR);
    // GetSectorSize reads the shifts back from the header, so the pools cannot be made before both
    // are set.
    CreateSectorPools();

    // The master table works on the header itself, which holds its first entries. The loop above
    // has to mark them free beforehand.
    m_pMasterSectorAllocationTable = new MasterSectorAllocationTable(nSectorSize, &m_header);
    // Says that there are no master sectors outside the header yet.
    m_header.SetFirstMasterSectorAllocationTableSectorId(SectorAllocationTable::END_OF_CHAIN);

    m_pSectorAllocationTable = new SectorAllocationTable(nSectorSize);
    // Creates the first table sector and the sectors it describes. With 512-byte sectors and
    // 4-byte entries that is 128 entries, so the store starts with 128 sectors.
    ExtendSectorAllocationTable(false);

    m_header.SetShortStreamCutoff(nShortStreamCutoff);

    m_pStreamDirectory = new StreamDirectory(nSectorSize, nShortStreamCutoff, this);
    // The root entry lies in the first directory sector, so this has to precede GetStream(0).
    AppendSectorToChain(m_pStreamDirectory);
    m_header.SetFirstDirectorySectorId(m_pStreamDirectory->GetSector(0)->GetSectorId());
    Stream* pRootStream = m_pStreamDirectory->GetStream(0);
    pRootStream->SetName("Root Entry");
    // A zero link would name the root entry itself: a container saved before
    // any stream is created must not hand readers a root that is its own child.
    pRootStream->SetLeftSiblingId(-1);
    pRootStream->SetRightSiblingId(-1);
    pRootStream->SetChildId(-1);

    m_pShortSectorAllocationTable = new SectorAllocationTable(nSectorSize);
    // Comes last because it sets the root entry's size, and the sectors for that come from the
    // regular table.
    ExtendSectorAllocationTable(true);
}

CompoundFile::~CompoundFile()
{
    DeleteContents();
}

// Returns the object to a state without tables, sectors or pools. The sectors are destroyed
// through the pools they came from, so the pools go last. Load and the destructor may both call
// this; with null pointers and empty vectors, a repeated call has nothing left to delete and does
// not touch the missing pools.
void CompoundFile::DeleteContents()
{
    delete m_pMasterSectorAllocationTable;
    delete m_pSectorAllocationTable;
    delete m_pShortSectorAllocationTable;
    delete m_pStreamDirectory;
    m_pMasterSectorAllocationTable = nullptr;
    m_pSectorAllocationTable = nullptr;
    m_pShortSectorAllocationTable = nullptr;
    m_pStreamDirectory = nullptr;
    for (Sector* pSector : m_pSectorVector)
        Sector::DestroyInPool(*m_pSectorPool[0], pSector);
    for (Sector* pSector : m_pShortSectorVector)
        Sector::DestroyInPool(*m_pSectorPool[1], pSector);
    m_pSectorVector.clear();
    m_pShortSectorVector.clear();
    m_pSectorPool[0].reset();
    m_pSectorPool[1].reset();
}

// Index 0 is the pool for regular sectors and index 1 the one for short sectors. Replacing a pool
// ends the old one, so no sector from it may still be in use, and the header's shifts must already
// be valid.
void CompoundFile::CreateSectorPools()
{
    for (bool bShort : {false, true}) {
        const size_t nBlockSize = Sector::GetPoolBlockSize(GetSectorSize(bShort));
        m_pSectorPool[bShort ? 1 : 0].reset(new BlockPool(nBlockSize, Sector::GetPoolBlockAlignment()));
    }
}

// Callers must store the result in the matching vector at index nSectorId: lookups depend on that
// position, and DeleteContents frees only what the vectors hold. pData is null for sectors that
// are not filled from a file.
Sector* CompoundFile::CreateSector(int32_t nSectorId, const uint8_t* pData, bool bShort)
{
    return Sector::CreateInPool(*m_pSectorPool[bShort ? 1 : 0], nSectorId, pData, GetSectorSize(bShort));
}

Stream* CompoundFile::CreateStream(const char* szName, int eType)
{
    LK_ASSERT(m_pStreamDirectory);
    // The null test stands beside the assertion so that a container whose load failed yields
    // nullptr if execution goes on.
    return m_pStreamDirectory != nullptr ? m_pStreamDirectory->CreateStream(szName, eType) : nullptr;
}

Stream* CompoundFile::GetStream(const char* szName) const
{
    // After a failed load there is no directory, and so no stream.
    return m_pStreamDirectory != nullptr ? m_pStreamDirectory->GetStreamByName(szName) : nullptr;
}

// A shift of 9 gives 512 bytes, one of 6 gives 64.
uint32_t CompoundFile::GetSectorSize(bool bShort) const
{
    return uint32_t(1) << (bShort ? m_header.GetShortSectorShift() : m_header.GetSectorShift());
}

// The sector size alone tells the two kinds apart. That works because short sectors are smaller
// than regular ones, as both the constructor and HasValidShifts require.
bool CompoundFile::IsShortSectorChain(const SectorChain* pSectorChain) const
{
    return pSectorChain->GetSectorSize() == GetSectorSize(true);
}

SectorAllocationTable* CompoundFile::GetSectorAllocationTable(bool bShort) const
{
    return bShort ? m_pShortSectorAllocationTable : m_pSectorAllocationTable;
}

uint32_t CompoundFile::GetNumSector(bool bShort) const
{
    return uint32_t(bShort ? m_pShortSectorVector.size() : m_pSectorVector.size());
}

// Ids may come straight from a loaded file, so an id that is negative or past the end yields
// nullptr, and callers that follow such ids have to test for it.
Sector* CompoundFile::GetSector(int nSectorId, bool bShort) const
{
    const bool bNotNegative = LK_CHECK(nSectorId >= 0);
    const bool bInside = bShort ? LK_CHECK(nSectorId < int32_t(m_pShortSectorVector.size()))
                                : LK_CHECK(nSectorId < int32_t(m_pSectorVector.size()));
    if (!bNotNegative || !bInside)
        return nullptr;
    return bShort ? m_pShortSectorVector[nSectorId] : m_pSectorVector[nSectorId];
}

// Takes the vector's size as the new id, which keeps ids equal to indices. The sector has no table
// entry of its own making yet; the caller sees to that.
Sector* CompoundFile::AppendNewStoreSector()
{
    Sector* pSector = CreateSector(int32_t(m_pSectorVector.size()), nullptr, false);
    m_pSectorVector.push_back(pSector);
    return pSector;
}

// Adds one sector to the end of a chain, in memory and in the allocation table. If a chain 3, 7
// receives sector 9, entry 7 changes from the end mark to 9 and entry 9 becomes the end mark.
// Returns false, with the chain unchanged, when the free entry has no sector behind it.
bool CompoundFile::AppendSectorToChain(SectorChain* pSectorChain)
{
    // The short table and the directory consist of regular sectors, so they are linked through the
    // regular table. Only chains made of short sectors use the short table.
    const bool bShort = IsShortSectorChain(pSectorChain);
    SectorAllocationTable* pTable = GetSectorAllocationTable(bShort);
    if (pTable->GetNumFreeEntry() == 0)
        ExtendSectorAllocationTable(bShort);
    const int nSectorId = pTable->GetFreeEntry();
    // A loaded table may name a free sector the file does not hold.
    Sector* pSector = GetSector(nSectorId, bShort);
    if (pSector == nullptr)
        return false;
    const uint32_t nNumSector = pSectorChain->GetNumSector();
    // Has to be read before the append, after which the last sector is the new one. An empty chain
    // gives -1, meaning there is no earlier link to change.
    const int nPreviousId = nNumSector != 0 ? pSectorChain->GetSector(nNumSector - 1)->GetSectorId() : -1;
    pSectorChain->AppendNewSector(pSector);
    // Every earlier link of the chain is already in place: only the old last
    // sector and the new one change.
    if (nPreviousId >= 0)
        pTable->SetEntry(nPreviousId, nSectorId);
    pTable->SetEntry(nSectorId, SectorAllocationTable::END_OF_CHAIN);
    return true;
}

// Keeps the header pointing at the directory's first sector. When no sector can be added, the
// header stays as it was.
bool CompoundFile::AppendDirectorySector()
{
    if (!AppendSectorToChain(m_pStreamDirectory))
        return false;
    m_header.SetFirstDirectorySectorId(m_pStreamDirectory->GetSector(0)->GetSectorId());
    return true;
}

void CompoundFile::ExtendSectorAllocationTable(bool bShort)
{
    if (bShort)
        ExtendShortSectorAllocationTable();
    else
        ExtendRegularSectorAllocationTable();
}

// Adds one regular sector to the short table, then provides the short sectors its new entries
// describe. With 512-byte sectors the first one brings 128 entries, so the root entry grows to 128
// * 64 = 8192 bytes, or 16 regular sectors.
void CompoundFile::ExtendShortSectorAllocationTable()
{
    if (!AppendSectorToChain(m_pShortSectorAllocationTable))
        return;
    m_header.SetFirstShortSectorAllocationTableSectorId(
        m_pShortSectorAllocationTable->GetSector(0)->GetSectorId());
    m_header.SetShortSectorAllocationTableSize(m_pShortSectorAllocationTable->GetNumSector());
    // The root entry's chain carries one short sector per short-SAT entry.
    const uint32_t nNumShortSector = uint32_t(m_pShortSectorAllocationTable->GetNumEntry());
    m_pStreamDirectory->GetStream(0)->SetSize(GetSectorSize(true) * nNumShortSector);
    // Adds just the missing sectors, so existing short sectors keep their ids and contents.
    while (m_pShortSectorVector.size() < nNumShortSector)
        m_pShortSectorVector.push_back(CreateSector(int32_t(m_pShortSectorVector.size()), nullptr, true));
}

void CompoundFile::ExtendRegularSectorAllocationTable()
{
    // Each table sector needs a master entry that names it. Equal counts mean no entry is left, so
    // the master table has to grow first.
    if (m_pMasterSectorAllocationTable->GetNumMasterEntry() == int(m_pSectorAllocationTable->GetNumSector()))
        ExtendMasterSectorAllocationTable();
    // Takes a sector from the end of the store, not a free entry, since the table is extended when
    // free entries have run out.
    Sector* pSector = AppendNewStoreSector();
    m_pMasterSectorAllocationTable->SetMasterEntry(int(m_pSectorAllocationTable->GetNumSector()),
                                                   pSector->GetSectorId());
    // Must come before the SetEntry below, because the new sector's own entry can lie inside it.
    // With 128 entries and 128 sectors, the new sector has id 128, and entry 128 exists only once
    // the sector is part of the table.
    m_pSectorAllocationTable->AppendNewSector(pSector);
    m_pSectorAllocationTable->SetEntry(pSector->GetSectorId(),
                                       SectorAllocationTable::SECTOR_ALLOCATION_TABLE_SECTOR);
    m_header.SetSectorAllocationTableSize(m_header.GetSectorAllocationTableSize() + 1);
    // The store always holds as many sectors as the SAT has entries.
    while (m_pSectorVector.size() < size_t(m_pSectorAllocationTable->GetNumEntry()))
        AppendNewStoreSector();
}

// Adds a sector to the master table, using a free entry if there is one and a new sector at the
// end of the store otherwise. It and ExtendRegularSectorAllocationTable can call each other.
void CompoundFile::ExtendMasterSectorAllocationTable()
{
    const int nFreeId =
        m_pSectorAllocationTable->GetNumFreeEntry() > 0 ? m_pSectorAllocationTable->GetFreeEntry() : -1;
    Sector* pSector = nFreeId >= 0 ? GetSector(nFreeId, false) : AppendNewStoreSector();
    if (pSector == nullptr)
        return;
    // Appending before the extension below gives the master table room for another table sector.
    // In the other order the nested call would find the master table still full and come back here
    // without end.
    m_pMasterSectorAllocationTable->AppendNewSector(pSector);
    // With no free entry, the sector came from the end of the store, and the extension provides
    // the entry that is set next.
    if (m_pSectorAllocationTable->GetNumFreeEntry() == 0)
        ExtendSectorAllocationTable(false);
    m_pSectorAllocationTable->SetEntry(pSector->GetSectorId(),
                                       SectorAllocationTable::MASTER_SECTOR_ALLOCATION_TABLE_SECTOR);
    m_header.SetMasterSectorAllocationTableSize(m_header.GetMasterSectorAllocationTableSize() + 1);
}

int32_t CompoundFile::GetNextSectorId(int nSectorId, bool bShort) const
{
    LK_ASSERT(nSectorId >= 0);
    return GetSectorAllocationTable(bShort)->GetEntry(nSectorId);
}

// Counts appends over all chains since Load reset the counters, separately for regular and short
// sectors. With 100 sectors, 2 * 100 + 16 = 216 appends pass and the next one fails. This also
// ends a chain that loops, such as 3, 4, 3, which would otherwise never reach its end mark.
bool CompoundFile::AppendLoadedSector(SectorChain* pSectorChain, Sector* pSector, bool bShort)
{
    // In a sound file every sector belongs to one chain at most.
    const uint64_t nNumLoadedSectorAppend = ++m_nNumLoadedSectorAppend[bShort ? 1 : 0];
    const uint64_t nNumSector = GetNumSector(bShort);
    if (!LK_CHECK(nNumLoadedSectorAppend <= 2 * nNumSector + LOADED_SECTOR_APPEND_SLACK))
        return false;
    pSectorChain->AppendSector(pSector);
    return true;
}

// Follows the table from nSectorId to the end mark; a chain that starts with the mark stays empty.
// A failure is not returned but noted in m_bLoadedChainCutShort, which Load examines once all
// parts are read.
void CompoundFile::LoadSectorChain(SectorChain* pSectorChain, int nSectorId, bool bShort)
{
    if (!LK_CHECK(pSectorChain))
        return;
    while (nSectorId != SectorAllocationTable::END_OF_CHAIN) {
        Sector* pSector = GetSector(nSectorId, bShort);
        if (pSector == nullptr || !AppendLoadedSector(pSectorChain, pSector, bShort)) {
            // Past the failed check the chain lacks sectors its entry counts on.
            m_bLoadedChainCutShort = true;
            return;
        }
        nSectorId = GetNextSectorId(nSectorId, bShort);
    }
}

// Accepts version 3 with 512-byte sectors or version 4 with 4096-byte sectors, both with 64-byte
// short sectors; version 3 with a shift of 12 is refused. The check has to pass before
// GetSectorSize is used on a loaded header, since shifting by 32 or more is undefined.
bool CompoundFile::HasValidShifts() const
{
    const uint16_t nMajorVersion = m_header.GetMajorVersion();
    const uint16_t nSectorShift = m_header.GetSectorShift();
    const bool bVersion3 = nMajorVersion == MAJOR_VERSION_3 && nSectorShift == VERSION_3_SECTOR_SHIFT;
    const bool bVersion4 = nMajorVersion == MAJOR_VERSION_4 && nSectorShift == VERSION_4_SECTOR_SHIFT;
    return (bVersion3 || bVersion4) && m_header.GetShortSectorShift() == SHORT_SECTOR_SHIFT;
}

// Replaces the whole content, so earlier Stream pointers are invalid after the call, whether it
// succeeds or not. After a failure there is no directory: GetStream returns nullptr and Save
// returns false.
bool CompoundFile::Load(const char* szPath)
{
    DeleteContents();
    m_header.Clear();
    m_nNumLoadedSectorAppend[0] = 0;
    m_nNumLoadedSectorAppend[1] = 0;
    m_bLoadedChainCutShort = false;
    if (!ReadFile(szPath)) {
        DeleteContents();
        m_header.Clear();
        return false;
    }
    // The master table names the sectors of the sector table, which links the short table and the
    // directory. The directory's root entry holds the short sectors, and streams may be built from
    // those, so these calls cannot change places.
    LoadMasterSectorAllocationTable();
    LoadSectorAllocationTable();
    LoadShortSectorAllocationTable();
    LoadStreamDirectory();
    CutShortSectors();
    LoadStreams();
    // A stream would hold fewer bytes than its entry gives, a table fewer
    // entries than its header: such a file is refused, not read in part.
    if (m_bLoadedChainCutShort) {
        DeleteContents();
        m_header.Clear();
        return false;
    }
    return true;
}

bool CompoundFile::ReadFile(const char* szPath)
{
    FILE* pFile = fopen(szPath, "rb");
    if (pFile == nullptr)
        return false;
    // Starting at -1 lets a failed seek, like a failed ftell, fall under the minimum length tested
    // below.
    long nFileLength = -1;
    if (fseek(pFile, 0, SEEK_END) == 0)
        nFileLength = ftell(pFile);
    // The file's length is a 32-bit count of bytes.
    bool bRead = nFileLength >= long(CompoundFileHeader::SIZE) && uint64_t(nFileLength) <= UINT32_MAX &&
                 fseek(pFile, 0, SEEK_SET) == 0 &&
                 fread(m_header.GetData(), 1, CompoundFileHeader::SIZE, pFile) == CompoundFileHeader::SIZE &&
                 m_header.HasSignature() && HasValidShifts();
    if (bRead) {
        // The header's shifts have just been checked, and the pools take their block sizes from
        // them.
        CreateSectorPools();
        bRead = ReadSectors(pFile, uint64_t(nFileLength));
    }
    // Closed before the tables are read, so a failed check cannot leave it open.
    fclose(pFile);
    return bRead;
}

bool CompoundFile::ReadSectors(FILE* pFile, uint64_t nFileLength)
{
    const uint32_t nSectorSize = GetSectorSize(false);
    // Sector i lies at (i + 1) * S: the header fills the first sector. Some
    // writers cut the file short inside its last sector; that sector is
    // completed with zeros, as other readers take it. A chain naming a sector
    // past it still fails.
    const uint64_t nSectorBytes = nFileLength > nSectorSize ? nFileLength - nSectorSize : 0;
    // Rounds up so that a partial last sector counts. A file of 1300 bytes with 512-byte sectors
    // has 788 bytes after the header sector, and (788 + 511) / 512 gives 2 sectors.
    const uint64_t nNumSector = (nSectorBytes + nSectorSize - 1) / nSectorSize;
    // The header read may have stopped before the end of the header's sector, so the position is
    // set explicitly.
    if (nNumSector != 0 && fseek(pFile, long(nSectorSize), SEEK_SET) != 0)
        return false;
    // One transfer is 128 KiB with 512-byte sectors and 1 MiB with 4096-byte ones.
    std::vector<uint8_t> buffer(size_t(nSectorSize) * NUM_SECTOR_PER_TRANSFER);
    m_pSectorVector.reserve(size_t(nNumSector));
    while (m_pSectorVector.size() < nNumSector) {
        const size_t nCount =
            size_t(std::min<uint64_t>(NUM_SECTOR_PER_TRANSFER, nNumSector - m_pSectorVector.size()));
        // Falls short of whole sectors only in the last transfer. In the 1300-byte example it is
        // 788 of 1024 bytes.
        const size_t nBytes = size_t(std::min<uint64_t>(uint64_t(nCount) * nSectorSize,
                                                        nSectorBytes - m_pSectorVector.size() * nSectorSize));
        // Sectors are only ever made from bytes that were actually read, and
        // zeros where the file ends.
        if (fread(buffer.data(), 1, nBytes, pFile) != nBytes)
            return false;
        // The buffer is reused, so without this a partial last sector would end in bytes left from
        // an earlier transfer. In the example the last 236 bytes are zeroed.
        std::fill(buffer.begin() + std::ptrdiff_t(nBytes),
                  buffer.begin() + std::ptrdiff_t(nCount * nSectorSize), 0);
        for (size_t i = 0; i < nCount; ++i)
            m_pSectorVector.push_back(
                CreateSector(int32_t(m_pSectorVector.size()), buffer.data() + i * nSectorSize, false));
    }
    return true;
}

void CompoundFile::LoadMasterSectorAllocationTable()
{
    m_pMasterSectorAllocationTable = new MasterSectorAllocationTable(GetSectorSize(false), &m_header);
    // The next id is asked for after each append because every master sector names its successor.
    // A negative id ends the loop.
    for (int nSectorId = m_pMasterSectorAllocationTable->GetSectorIdToAppend(); nSectorId >= 0;
         nSectorId = m_pMasterSectorAllocationTable->GetSectorIdToAppend()) {
        Sector* pSector = GetSector(nSectorId, false);
        if (pSector == nullptr)
            return;
        if (!AppendLoadedSector(m_pMasterSectorAllocationTable, pSector, false))
            return;
    }
    LK_ASSERT_TEXT(
        m_pMasterSectorAllocationTable->GetNumSector() == m_header.GetMasterSectorAllocationTableSize(),
        "m_pMasterSectorAllocationTable->GetNumSector() == m_header.nMasterSectorAllocationTableSize");
}

// This table is not loaded as a chain, since the links are in the table itself. Master entry i
// names its sector i, and the order counts: with 128 entries per sector, entry 300 is number 44 in
// the third sector.
void CompoundFile::LoadSectorAllocationTable()
{
    m_pSectorAllocationTable = new SectorAllocationTable(GetSectorSize(false));
    const uint32_t nNumTableSector = m_header.GetSectorAllocationTableSize();
    // The count comes from the file. If it is far too large, the first entry without a sector, or
    // the append limit, ends the loop early.
    for (uint32_t i = 0; i < nNumTableSector; ++i) {
        // Past the MSAT's capacity the master entry's own checks fail.
        const int nMasterIndex = int(std::min<uint32_t>(i, INT32_MAX));
        Sector* pSector = GetSector(m_pMasterSectorAllocationTable->GetMasterEntry(nMasterIndex), false);
        if (pSector == nullptr)
            return;
        if (!AppendLoadedSector(m_pSectorAllocationTable, pSector, false))
            return;
    }
}

void CompoundFile::LoadShortSectorAllocationTable()
{
    m_pShortSectorAllocationTable = new SectorAllocationTable(GetSectorSize(false));
    // The short table is itself kept in regular sectors, hence false.
    LoadSectorChain(m_pShortSectorAllocationTable, m_header.GetFirstShortSectorAllocationTableSectorId(),
                    false);
    LK_ASSERT_TEXT(
        m_pShortSectorAllocationTable->GetNumSector() == m_header.GetShortSectorAllocationTableSize(),
        "m_pShortSectorAllocationTable->GetNumSector() == m_header.nShortSectorAllocationTableSize");
}

void CompoundFile::LoadStreamDirectory()
{
    m_pStreamDirectory = new StreamDirectory(GetSectorSize(false), m_header.GetShortStreamCutoff(), this);
    LoadSectorChain(m_pStreamDirectory, m_header.GetFirstDirectorySectorId(), false);
}

// Copies the root entry's data into separate short sectors, where number i starts at i * 64: short
// sector 10 begins at byte 640, which is byte 128 of the chain's second 512-byte sector. As these
// are copies, Save has to write them back. An incomplete piece at the end is dropped by the
// division.
void CompoundFile::CutShortSectors()
{
    Stream* pRootStream = m_pStreamDirectory->GetStream(0);
    if (pRootStream == nullptr)
        return;
    // The root's chain is loaded here, ahead of the other streams, because streams in short
    // sectors can find them only once the vector is filled.
    pRootStream->LoadSectorChain();
    const SectorChain* pRootChain = pRootStream->GetSectorChain();
    const uint32_t nShortSectorSize = GetSectorSize(true);
    const uint32_t nNumShortSector = pRootChain->GetDataSize() / nShortSectorSize;
    std::vector<uint8_t> buffer(nShortSectorSize);
    m_pShortSectorVector.reserve(nNumShortSector);
    for (uint32_t i = 0; i < nNumShortSector; ++i) {
        pRootChain->GetData(i * nShortSectorSize, nShortSectorSize, buffer.data());
        m_pShortSectorVector.push_back(CreateSector(int32_t(i), buffer.data(), true));
    }
}

void CompoundFile::LoadStreams()
{
    // Starts at 1, as entry 0 is the root, whose chain CutShortSectors has loaded.
    for (uint32_t i = 1; i < m_pStreamDirectory->GetNumStream(); ++i) {
        Stream* pStream = m_pStreamDirectory->GetStream(int(i));
        // A stream of size 0 needs no sectors, whatever its start sector says.
        if (pStream->GetType() == Stream::TYPE_STREAM && pStream->GetSize() != 0)
            pStream->LoadSectorChain();
    }
}

// Writes the header and then all sectors in id order, including unused ones, since a sector's
// position in the file follows from its id.
bool CompoundFile::WriteSectors(FILE* pFile)
{
    const uint32_t nSectorSize = GetSectorSize(false);
    // The header fills a whole sector, so sector i lies at (i + 1) * S, as loading expects.
    std::vector<uint8_t> headerSector(std::max<uint32_t>(nSectorSize, CompoundFileHeader::SIZE), 0);
    std::copy(m_header.GetData(), m_header.GetData() + CompoundFileHeader::SIZE, headerSector.begin());
    if (fwrite(headerSector.data(), 1, headerSector.size(), pFile) != headerSector.size())
        return false;
    // Gathered into runs: one fwrite per sector would cost a system call for
    // every few sectors.
    std::vector<uint8_t> buffer(size_t(nSectorSize) * NUM_SECTOR_PER_TRANSFER);
    for (size_t nFirst = 0; nFirst < m_pSectorVector.size(); nFirst += NUM_SECTOR_PER_TRANSFER) {
        // The last run may be smaller: 300 sectors are written as 256 and 44.
        const size_t nCount = std::min<size_t>(NUM_SECTOR_PER_TRANSFER, m_pSectorVector.size() - nFirst);
        for (size_t i = 0; i < nCount; ++i)
            std::copy_n(m_pSectorVector[nFirst + i]->GetDataPointer(), nSectorSize,
                        buffer.data() + i * nSectorSize);
        // With the sector size as the element size, fwrite returns the number of whole sectors
        // written, so a partial write is noticed.
        if (fwrite(buffer.data(), nSectorSize, nCount, pFile) != nCount)
            return false;
    }
    return true;
}

// Writes the container to szPath through a replacement file and returns false if any step fails.
bool CompoundFile::Save(const char* szPath)
{
    // A container whose load failed has nothing sound to write.
    if (m_pStreamDirectory == nullptr)
        return false;
    // The root entry's chain carries the short sectors into the file.
    SectorChain* pRootChain = m_pStreamDirectory->GetStream(0)->GetSectorChain();
    const uint32_t nShortSectorSize = GetSectorSize(true);
    // Streams in short sectors change the separate copies, so these must reach the root chain
    // before WriteSectors runs, or the file would hold old data. Each goes to its id times the
    // short size.
    for (const Sector* pSector : m_pShortSectorVector)
        pRootChain->SetData(uint32_t(pSector->GetSectorId()) * nShortSectorSize, nShortSectorSize,
                            pSector->GetDataPointer());

    // A save that fails part-way leaves the file it would replace as it was.
    FileReplacement replacement(szPath);
    FILE* pFile = replacement.Open();
    if (pFile == nullptr)
        return false;
    // Commit runs only if all sectors were written, because && skips it after a failure.
    return WriteSectors(pFile) && replacement.Commit();
}

}  // namespace Ledgerkite
