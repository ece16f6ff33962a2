#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/ByteView.h"
#include "storage/CompoundFile.h"
#include "storage/MasterSectorAllocationTable.h"
#include "storage/Sector.h"
#include "storage/SectorAllocationTable.h"
#include "storage/SectorChain.h"
#include "storage/Stream.h"
#include "storage/StreamDirectory.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

namespace {

// Lists the sector ids in chain order, so a comparison covers the order of the links as well as
// the set of sectors.
std::vector<int32_t> ChainIds(const SectorChain* pChain)
{
    std::vector<int32_t> ids;
    for (uint32_t i = 0; i < pChain->GetNumSector(); ++i)
        ids.push_back(pChain->GetSector(i)->GetSectorId());
    return ids;
}

// Both ends are included: Range(3, 19) has 17 ids and Range(0, 0) has one.
std::vector<int32_t> Range(int32_t nFirst, int32_t nLast)
{
    std::vector<int32_t> ids;
    for (int32_t i = nFirst; i <= nLast; ++i)
        ids.push_back(i);
    return ids;
}

}  // namespace

TEST(CompoundFileCreation, NewContainerHasTheFixedLayout)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    const ByteView header(compoundFile.GetHeader().GetData(), CompoundFileHeader::SIZE);
    EXPECT_EQ(std::vector<uint8_t>(header.GetData(), header.GetData() + 34),
              TestSupport::Hex("D0 CF 11 E0 A1 B1 1A E1  00000000 00000000 00000000 00000000"
                               "3E 00 03 00 FE FF 09 00 06 00"));
    EXPECT_EQ(header.GetUint32(40), 0u);
    EXPECT_EQ(header.GetUint32(44), 1u);
    EXPECT_EQ(header.GetUint32(48), 1u);
    EXPECT_EQ(header.GetUint32(52), 0u);
    EXPECT_EQ(header.GetUint32(56), 4096u);
    EXPECT_EQ(header.GetUint32(60), 2u);
    EXPECT_EQ(header.GetUint32(64), 1u);
    EXPECT_EQ(header.GetInt32(68), -2);
    EXPECT_EQ(header.GetUint32(72), 0u);
    EXPECT_EQ(header.GetInt32(76), 0);
    for (uint32_t i = 1; i < 109; ++i)
        EXPECT_EQ(header.GetInt32(76 + 4 * i), -1);

    EXPECT_EQ(compoundFile.GetNumSector(false), 128u);
    EXPECT_EQ(compoundFile.GetNumSector(true), 128u);
    const SectorAllocationTable* pTable = compoundFile.GetSectorAllocationTable(false);
    EXPECT_EQ(pTable->GetEntry(0), -3);
    EXPECT_EQ(pTable->GetEntry(1), -2);
    EXPECT_EQ(pTable->GetEntry(2), -2);
    for (int i = 3; i < 19; ++i)
        EXPECT_EQ(pTable->GetEntry(i), i + 1);
    EXPECT_EQ(pTable->GetEntry(19), -2);
    for (int i = 20; i < 128; ++i)
        EXPECT_EQ(pTable->GetEntry(i), -1);
    EXPECT_EQ(pTable->GetNumFreeEntry(), 108);
    EXPECT_EQ(compoundFile.GetSectorAllocationTable(true)->GetNumFreeEntry(), 128);

    Stream* pRoot = compoundFile.GetStreamDirectory()->GetStream(0);
    EXPECT_STREQ(pRoot->GetName(), "Root Entry");
    EXPECT_EQ(pRoot->GetType(), Stream::TYPE_ROOT_STORAGE);
    EXPECT_EQ(pRoot->GetStartSectorId(), 3);
    EXPECT_EQ(pRoot->GetSize(), 8192u);
    EXPECT_EQ(ChainIds(pRoot->GetSectorChain()), Range(3, 19));
    // The root entry as the directory sector holds it.
    const ByteView entry(compoundFile.GetSector(1, false)->GetDataPointer(), 128);
    EXPECT_EQ(entry.GetUint16(64), 22u);
    EXPECT_EQ(entry.GetUint8(66), 5u);
    EXPECT_EQ(entry.GetUint8(67), 0u);
    EXPECT_EQ(entry.GetInt32(68), -1);
    EXPECT_EQ(entry.GetInt32(72), -1);
    EXPECT_EQ(entry.GetInt32(76), -1);
    EXPECT_EQ(entry.GetInt32(116), 3);
    EXPECT_EQ(entry.GetUint32(120), 8192u);
}

TEST(CompoundFileCreation, StreamMovesToRegularSectorsAtTheCutoff)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    ASSERT_NE(pStream, nullptr);
    EXPECT_EQ(pStream->GetStreamId(), 1);
    EXPECT_EQ(pStream->GetSectorChain()->GetSectorSize(), 64u);
    EXPECT_EQ(ChainIds(pStream->GetSectorChain()), Range(0, 0));
    EXPECT_EQ(pStream->GetStartSectorId(), 0);

    std::vector<uint8_t> bytes(CompoundFile::SHORT_STREAM_CUTOFF);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 31 + 7);
    pStream->Write(CompoundFile::SHORT_STREAM_CUTOFF, bytes.data());
    EXPECT_EQ(pStream->GetSize(), 4096u);
    EXPECT_EQ(pStream->GetStartSectorId(), 20);
    EXPECT_EQ(ChainIds(pStream->GetSectorChain()), Range(20, 28));
    const SectorAllocationTable* pTable = compoundFile.GetSectorAllocationTable(false);
    for (int i = 20; i < 28; ++i)
        EXPECT_EQ(pTable->GetEntry(i), i + 1);
    EXPECT_EQ(pTable->GetEntry(28), -2);
    EXPECT_EQ(compoundFile.GetSectorAllocationTable(true)->GetEntry(0), -1);
    EXPECT_EQ(compoundFile.GetSectorAllocationTable(true)->GetNumFreeEntry(), 128);

    const ByteView entry(compoundFile.GetSector(1, false)->GetDataPointer() + 128, 128);
    EXPECT_EQ(entry.GetInt32(116), 20);
    EXPECT_EQ(entry.GetUint32(120), 4096u);

    std::vector<uint8_t> readBack(CompoundFile::SHORT_STREAM_CUTOFF);
    pStream->Seek(0);
    pStream->Read(CompoundFile::SHORT_STREAM_CUTOFF, readBack.data());
    EXPECT_EQ(readBack, bytes);
}

TEST(CompoundFileCreation, StreamOneByteBelowTheCutoffStaysInShortSectors)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    const std::vector<uint8_t> bytes(4095, 0xA5);
    pStream->Write(4095, bytes.data());
    EXPECT_EQ(pStream->GetSectorChain()->GetSectorSize(), 64u);
    EXPECT_EQ(ChainIds(pStream->GetSectorChain()), Range(0, 63));
    const SectorAllocationTable* pShortTable = compoundFile.GetSectorAllocationTable(true);
    for (int i = 0; i < 63; ++i)
        EXPECT_EQ(pShortTable->GetEntry(i), i + 1);
    EXPECT_EQ(pShortTable->GetEntry(63), -2);
    EXPECT_EQ(pShortTable->GetNumFreeEntry(), 64);
    EXPECT_EQ(compoundFile.GetSectorAllocationTable(false)->GetNumFreeEntry(), 108);

    const ByteView entry(compoundFile.GetSector(1, false)->GetDataPointer() + 128, 128);
    EXPECT_EQ(entry.GetInt32(116), 0);
    EXPECT_EQ(entry.GetUint32(120), 4095u);
    // Saving copies the short sectors into the root entry's chain, from sector 3 on.
    ASSERT_TRUE(compoundFile.Save(TestSupport::TemporaryPath("below-cutoff-exact.cfb").c_str()));
    const Sector* pLastRootSector = compoundFile.GetSector(3 + 4095 / 512, false);
    EXPECT_EQ(pLastRootSector->GetDataPointer()[4094 % 512], 0xA5);
    EXPECT_EQ(pLastRootSector->GetDataPointer()[4095 % 512], 0x00);
}

TEST(CompoundFileCreation, StreamPastTheFreeSectorsGetsASecondTableSector)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    std::vector<uint8_t> bytes(109 * CompoundFile::SECTOR_SIZE, 0x5A);
    pStream->Write(uint32_t(bytes.size()), bytes.data());
    EXPECT_EQ(compoundFile.GetNumSector(false), 256u);
    EXPECT_EQ(compoundFile.GetHeader().GetSectorAllocationTableSize(), 2u);
    EXPECT_EQ(compoundFile.GetHeader().GetMasterSectorAllocationTableWord(1), 128);
    const SectorAllocationTable* pTable = compoundFile.GetSectorAllocationTable(false);
    EXPECT_EQ(pTable->GetEntry(128), -3);
    std::vector<int32_t> expected = Range(20, 127);
    const std::vector<int32_t> tail = Range(129, 130);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ChainIds(pStream->GetSectorChain()), expected);
    EXPECT_EQ(pTable->GetEntry(127), 129);
}

TEST(CompoundFileCreation, FullMasterTableGrowsAMasterSector)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    // Fill the SAT so that it lists 109 sectors with no free entry left.
    for (int i = 0; i < 108; ++i)
        compoundFile.ExtendSectorAllocationTable(false);
    SectorAllocationTable* pTable = compoundFile.GetSectorAllocationTable(false);
    ASSERT_EQ(pTable->GetNumSector(), 109u);
    for (int nId = pTable->GetFreeEntry(); nId >= 0; nId = pTable->GetFreeEntry())
        pTable->SetEntry(nId, -2);
    ASSERT_EQ(pTable->GetNumFreeEntry(), 0);

    SectorChain chain(CompoundFile::SECTOR_SIZE);
    compoundFile.AppendSectorToChain(&chain);
    const int32_t nMasterSectorId = 109 * 128;
    EXPECT_EQ(compoundFile.GetHeader().GetFirstMasterSectorAllocationTableSectorId(), nMasterSectorId);
    EXPECT_EQ(compoundFile.GetHeader().GetMasterSectorAllocationTableSize(), 1u);
    EXPECT_EQ(compoundFile.GetHeader().GetSectorAllocationTableSize(), 111u);
    EXPECT_EQ(pTable->GetEntry(nMasterSectorId), -4);
    EXPECT_EQ(pTable->GetEntry(nMasterSectorId + 1), -3);
    EXPECT_EQ(pTable->GetEntry(110 * 128), -3);
    const MasterSectorAllocationTable* pMaster = compoundFile.GetMasterSectorAllocationTable();
    EXPECT_EQ(pMaster->GetMasterEntry(109), nMasterSectorId + 1);
    EXPECT_EQ(pMaster->GetMasterEntry(110), 110 * 128);
    const ByteView masterSector(compoundFile.GetSector(nMasterSectorId, false)->GetDataPointer(),
                                CompoundFile::SECTOR_SIZE);
    EXPECT_EQ(masterSector.GetInt32(0), nMasterSectorId + 1);
    EXPECT_EQ(masterSector.GetInt32(4), 110 * 128);
    EXPECT_EQ(masterSector.GetInt32(508), -1);
    EXPECT_EQ(ChainIds(&chain), std::vector<int32_t>{nMasterSectorId + 2});
    EXPECT_EQ(compoundFile.GetNumSector(false), 111u * 128);
}

TEST(CompoundFileCreation, ConstructorAndSectorLookupChecks)
{
    EXPECT_TRUE(
        FailsCheck([] { CompoundFile compoundFile(64, 32, 4096); },
                   "nSectorSize >= Sector::MINIMUM_SECTOR_SIZE && ((nSectorSize & (nSectorSize - 1)) == 0)"));
    EXPECT_TRUE(
        FailsCheck([] { CompoundFile compoundFile(512, 512, 4096); },
                   "nShortSectorSize < nSectorSize && ((nShortSectorSize & (nShortSectorSize - 1)) == 0)"));
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    EXPECT_TRUE(FailsCheck([&] { compoundFile.GetSector(-1, false); }, "nSectorId >= 0"));
    EXPECT_TRUE(FailsCheck([&] { compoundFile.GetSector(128, false); },
                           "nSectorId < int32_t(m_pSectorVector.size())"));
    EXPECT_TRUE(FailsCheck([&] { compoundFile.GetSector(128, true); },
                           "nSectorId < int32_t(m_pShortSectorVector.size())"));
    EXPECT_EQ(compoundFile.CreateStream("Workbook", Stream::TYPE_EMPTY), nullptr);
}
