#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "model/ByteView.h"
#include "storage/CompoundFile.h"
#include "storage/CompoundFileHeader.h"
#include "storage/MasterSectorAllocationTable.h"
#include "storage/Sector.h"
#include "storage/SectorAllocationTable.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

TEST(SectorAllocationTable, NewSectorAddsFreeEntries)
{
    SectorAllocationTable table(CompoundFile::SECTOR_SIZE);
    Sector sector(0, nullptr, CompoundFile::SECTOR_SIZE);
    table.AppendNewSector(&sector);
    EXPECT_EQ(table.GetNumEntry(), 128);
    EXPECT_EQ(table.GetNumFreeEntry(), 128);
    const ByteView view(sector.GetDataPointer(), CompoundFile::SECTOR_SIZE);
    for (uint32_t nOffset = 0; nOffset < CompoundFile::SECTOR_SIZE; nOffset += 4)
        EXPECT_EQ(view.GetInt32(nOffset), -1);
}

TEST(SectorAllocationTable, SetEntryKeepsTheFreeCount)
{
    SectorAllocationTable table(CompoundFile::SECTOR_SIZE);
    Sector sector(0, nullptr, CompoundFile::SECTOR_SIZE);
    table.AppendNewSector(&sector);
    struct Case {
        int nValue;
        int nExpectedFree;
    };
    // -1 to -1, -1 to 5, 5 to 5, 5 to -2, -2 to -1.
    const Case aCases[] = {{-1, 128}, {5, 127}, {5, 127}, {-2, 127}, {-1, 128}};
    for (const Case& testCase : aCases) {
        table.SetEntry(9, testCase.nValue);
        EXPECT_EQ(table.GetEntry(9), testCase.nValue);
        EXPECT_EQ(table.GetNumFreeEntry(), testCase.nExpectedFree);
    }
    EXPECT_TRUE(FailsCheck([&] { table.GetEntry(-1); }, "nIndex >= 0"));
    EXPECT_TRUE(FailsCheck([&] { table.SetEntry(128, 0); }, "nIndex < int(GetDataSize() / sizeof(int))"));
}

TEST(SectorAllocationTable, LoadedSectorCountsItsFreeEntries)
{
    Sector sector(0, nullptr, 128);
    // The scratch table serves to fill the sector's bytes: it frees all 32 entries and then uses
    // two of them.
    SectorAllocationTable scratch(128);
    scratch.AppendNewSector(&sector);
    scratch.SetEntry(0, -3);
    scratch.SetEntry(1, 2);

    SectorAllocationTable table(128);
    // Unlike AppendNewSector, AppendSector keeps the contents and counts what is free: 32 - 2 =
    // 30.
    table.AppendSector(&sector);
    EXPECT_EQ(table.GetNumFreeEntry(), 30);
}

TEST(SectorAllocationTable, FreeEntriesAreHandedOutLowestFirst)
{
    SectorAllocationTable table(128);
    Sector sector(0, nullptr, 128);
    table.AppendNewSector(&sector);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(table.GetFreeEntry(), i);
        // GetFreeEntry does not reserve anything; the entry stays free until SetEntry gives it
        // another value.
        table.SetEntry(i, -2);
    }
    EXPECT_EQ(table.GetFreeEntry(), -1);
    // Frees the higher entry first, so returning the most recently freed one and returning the
    // lowest one agree at 7; the next step then has to find 20 again.
    table.SetEntry(20, -1);
    table.SetEntry(7, -1);
    EXPECT_EQ(table.GetFreeEntry(), 7);
    // 0 is a valid sector id, so it marks the entry as used.
    table.SetEntry(7, 0);
    EXPECT_EQ(table.GetFreeEntry(), 20);
}

TEST(SectorAllocationTable, FreeEntryHintGivesTheIdsOfALinearSearch)
{
    SectorAllocationTable table(128);
    std::vector<std::unique_ptr<Sector>> sectors;
    std::mt19937 generator(11);
    for (int nStep = 0; nStep < 4000; ++nStep) {
        // Adds 32 entries at steps 0, 500 and so on up to 3500, so the table also grows when
        // earlier entries are partly or wholly used.
        if (nStep % 500 == 0) {
            sectors.emplace_back(new Sector(int32_t(sectors.size()), nullptr, 128));
            table.AppendNewSector(sectors.back().get());
        }
        const int nIndex = int(generator() % uint32_t(table.GetNumEntry()));
        // Frees about one entry in three and uses the others, at random places both below and
        // above the last free entry found.
        table.SetEntry(nIndex, generator() % 3 == 0 ? -1 : -2);
        int nLinear = -1;
        for (int i = 0; i < table.GetNumEntry() && nLinear < 0; ++i) {
            if (table.GetEntry(i) == -1)
                nLinear = i;
        }
        ASSERT_EQ(table.GetFreeEntry(), nLinear) << "step " << nStep;
        // Takes the lowest free entry about half the time, as an allocating caller would, so the
        // next search has to move on.
        if (nLinear >= 0 && generator() % 2 == 0)
            table.SetEntry(nLinear, 7);
    }
}

TEST(MasterSectorAllocationTable, MapsMasterEntriesPastTheHeader)
{
    CompoundFileHeader header;
    header.SetFirstMasterSectorAllocationTableSectorId(-2);
    MasterSectorAllocationTable table(CompoundFile::SECTOR_SIZE, &header);
    EXPECT_EQ(table.GetSectorIdToAppend(), -2);
    EXPECT_EQ(table.GetNumMasterEntry(), 109);
    EXPECT_EQ(table.GetRawIndex(108), 108);
    EXPECT_EQ(table.GetRawIndex(109), 109);
    EXPECT_EQ(table.GetRawIndex(235), 235);
    EXPECT_EQ(table.GetRawIndex(236), 237);

    Sector first(40, nullptr, CompoundFile::SECTOR_SIZE);
    table.AppendNewSector(&first);
    EXPECT_EQ(header.GetFirstMasterSectorAllocationTableSectorId(), 40);
    EXPECT_EQ(table.GetNumMasterEntry(), 236);
    EXPECT_EQ(table.GetSectorIdToAppend(), -1);
    Sector second(41, nullptr, CompoundFile::SECTOR_SIZE);
    table.AppendNewSector(&second);
    EXPECT_EQ(table.GetEntry(127), 41);

    table.SetMasterEntry(3, 77);
    table.SetMasterEntry(109, 78);
    table.SetMasterEntry(236, 79);
    EXPECT_EQ(header.GetMasterSectorAllocationTableWord(3), 77);
    EXPECT_EQ(ByteView(first.GetDataPointer(), CompoundFile::SECTOR_SIZE).GetInt32(0), 78);
    EXPECT_EQ(ByteView(second.GetDataPointer(), CompoundFile::SECTOR_SIZE).GetInt32(0), 79);
    EXPECT_EQ(table.GetMasterEntry(236), 79);
    EXPECT_TRUE(FailsCheck([&] { table.GetRawIndex(-1); }, "nIndex >= 0"));
}

TEST(MasterSectorAllocationTable, LoadingAcceptsOnlyTheLinkedSector)
{
    CompoundFileHeader header;
    header.SetFirstMasterSectorAllocationTableSectorId(5);
    MasterSectorAllocationTable table(CompoundFile::SECTOR_SIZE, &header);
    Sector wrong(6, nullptr, CompoundFile::SECTOR_SIZE);
    EXPECT_TRUE(
        FailsCheck([&] { table.AppendSector(&wrong); }, "GetSectorIdToAppend() == pSector->GetSectorId()"));
    Sector right(5, nullptr, CompoundFile::SECTOR_SIZE);
    table.AppendSector(&right);
    EXPECT_EQ(table.GetNumSector(), 1u);
    EXPECT_EQ(table.GetNumFreeEntry(), 0);
}
