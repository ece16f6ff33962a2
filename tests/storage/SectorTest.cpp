#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "model/BlockPool.h"
#include "storage/CompoundFile.h"
#include "storage/Sector.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

TEST(Sector, NullDataIsZeroFilledAndGivenDataIsCopied)
{
    Sector zeroSector(7, nullptr, CompoundFile::SHORT_SECTOR_SIZE);
    EXPECT_EQ(zeroSector.GetSectorId(), 7);
    EXPECT_EQ(zeroSector.GetDataSize(), 64u);
    EXPECT_EQ(std::vector<uint8_t>(zeroSector.GetDataPointer(),
                                   zeroSector.GetDataPointer() + CompoundFile::SHORT_SECTOR_SIZE),
              std::vector<uint8_t>(CompoundFile::SHORT_SECTOR_SIZE, 0));

    std::vector<uint8_t> source(CompoundFile::SHORT_SECTOR_SIZE);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint8_t(i + 1);
    Sector copiedSector(3, source.data(), CompoundFile::SHORT_SECTOR_SIZE);
    source[0] = 0xEE;
    uint8_t aBytes[2];
    copiedSector.GetData(0, 2, aBytes);
    EXPECT_EQ(aBytes[0], 1);
    EXPECT_EQ(aBytes[1], 2);
}

// Blocks freed by destroyed sectors are handed out again: a reused block
// must not keep the old sector's bytes or spill into its neighbours.
TEST(Sector, PooledSectorsKeepTheirOwnBytes)
{
    BlockPool pool(Sector::GetPoolBlockSize(CompoundFile::SHORT_SECTOR_SIZE),
                   Sector::GetPoolBlockAlignment());
    std::vector<Sector*> sectors;
    for (int32_t i = 0; i < 40; ++i) {
        const std::vector<uint8_t> bytes(CompoundFile::SHORT_SECTOR_SIZE, uint8_t(i));
        sectors.push_back(Sector::CreateInPool(pool, i, bytes.data(), CompoundFile::SHORT_SECTOR_SIZE));
    }
    for (size_t i = 0; i < sectors.size(); i += 2)
        Sector::DestroyInPool(pool, sectors[i]);
    for (size_t i = 0; i < sectors.size(); i += 2)
        sectors[i] = Sector::CreateInPool(pool, int32_t(100 + i), nullptr, CompoundFile::SHORT_SECTOR_SIZE);
    for (size_t i = 0; i < sectors.size(); ++i) {
        const bool bRecreated = i % 2 == 0;
        EXPECT_EQ(sectors[i]->GetSectorId(), int32_t(bRecreated ? 100 + i : i));
        EXPECT_EQ(sectors[i]->GetDataSize(), 64u);
        const std::vector<uint8_t> expected(CompoundFile::SHORT_SECTOR_SIZE, bRecreated ? 0 : uint8_t(i));
        EXPECT_EQ(std::vector<uint8_t>(sectors[i]->GetDataPointer(),
                                       sectors[i]->GetDataPointer() + CompoundFile::SHORT_SECTOR_SIZE),
                  expected);
    }
    for (Sector* pSector : sectors)
        Sector::DestroyInPool(pool, pSector);
}

TEST(Sector, RefusesSizesThatAreNoPowerOfTwoOrZero)
{
    EXPECT_TRUE(FailsCheck([] { Sector sector(0, nullptr, 100); }, "((nDataSize & (nDataSize - 1)) == 0)"));
    // Zero has no bits set and passes the power-of-two test, so a separate check catches it.
    EXPECT_TRUE(FailsCheck([] { Sector sector(0, nullptr, 0); }, "nDataSize != 0"));
}

TEST(Sector, RangesAreCheckedWithoutWrapping)
{
    Sector sector(0, nullptr, 128);
    const uint8_t aSource[4] = {1, 2, 3, 4};
    // 124 + 4 = 128 is the last range that fits; one byte further, at 125, fails below.
    sector.SetData(124, 4, aSource);
    uint8_t aBytes[4] = {};
    sector.GetData(124, 4, aBytes);
    EXPECT_EQ(std::memcmp(aBytes, aSource, 4), 0);
    sector.GetData(128, 0, aBytes);
    const char* szCheck = "nOffset + nSize <= GetDataSize()";
    EXPECT_TRUE(FailsCheck([&] { sector.GetData(125, 4, aBytes); }, szCheck));
    // Both sums wrap in 32 bits, to 0x10 here and to 3 in the next line, and would pass a plain
    // comparison with 128.
    EXPECT_TRUE(FailsCheck([&] { sector.SetData(0xFFFFFFF0u, 0x20, aSource); }, szCheck));
    EXPECT_TRUE(FailsCheck([&] { sector.GetData(4, 0xFFFFFFFFu, aBytes); }, szCheck));
}
