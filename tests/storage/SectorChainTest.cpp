#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "storage/CompoundFile.h"
#include "storage/Sector.h"
#include "storage/SectorChain.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

namespace {

// Three 512-byte sectors whose bytes count up through the chain.
class ThreeSectorChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            std::vector<uint8_t> bytes(CompoundFile::SECTOR_SIZE);
            for (size_t k = 0; k < bytes.size(); ++k)
                bytes[k] = uint8_t(i * CompoundFile::SECTOR_SIZE + k);
            m_sectors.emplace_back(new Sector(10 + i, bytes.data(), CompoundFile::SECTOR_SIZE));
            m_chain.AppendSector(m_sectors.back().get());
        }
    }

    std::vector<std::unique_ptr<Sector>> m_sectors;
    SectorChain m_chain{CompoundFile::SECTOR_SIZE};
};

}  // namespace

TEST_F(ThreeSectorChain, CopiesAcrossSectorBoundaries)
{
    EXPECT_EQ(m_chain.GetDataSize(), 1536u);
    std::vector<uint8_t> bytes(30);
    // Takes 12 bytes from the first sector and 18 from the second.
    m_chain.GetData(500, 30, bytes.data());
    for (size_t k = 0; k < bytes.size(); ++k)
        EXPECT_EQ(bytes[k], uint8_t(500 + k));

    std::vector<uint8_t> source(600, 0xAB);
    // Covers positions 400 to 999: the last 112 bytes of the first sector and the first 488 of the
    // second. The reads below look at the bytes on both sides of each end.
    m_chain.SetData(400, 600, source.data());
    uint8_t aBytes[2];
    m_sectors[0]->GetData(399, 2, aBytes);
    EXPECT_EQ(aBytes[0], uint8_t(399));
    EXPECT_EQ(aBytes[1], 0xAB);
    m_sectors[1]->GetData(487, 2, aBytes);
    EXPECT_EQ(aBytes[0], 0xAB);
    EXPECT_EQ(aBytes[1], uint8_t(1000));
    // Access by explicit offset leaves the position alone.
    EXPECT_EQ(m_chain.GetOffset(), 0u);
}

TEST_F(ThreeSectorChain, RangesEndAtTheDataSize)
{
    uint8_t aByte[1];
    // An empty range right at the end is allowed.
    m_chain.GetData(1536, 0, aByte);
    const char* szRange = "nOffset + nSize <= GetDataSize()";
    EXPECT_TRUE(FailsCheck([&] { m_chain.GetData(1536, 1, aByte); }, szRange));
    // In 32 bits this sum wraps to 1, which would look like a valid range, yet the check must
    // still fail.
    EXPECT_TRUE(FailsCheck([&] { m_chain.SetData(0xFFFFFFFFu, 2, aByte); }, szRange));

    // The position may stand at the end, and a failed read must not move it.
    m_chain.Seek(1536);
    EXPECT_TRUE(FailsCheck([&] { m_chain.Read(1, aByte); }, szRange));
    EXPECT_EQ(m_chain.GetOffset(), 1536u);
    EXPECT_TRUE(FailsCheck([&] { m_chain.Seek(1537); }, "nOffset <= GetDataSize()"));
    EXPECT_TRUE(FailsCheck([&] { m_chain.GetSector(3); }, "nIndex < m_pSectorVector.size()"));
}

TEST_F(ThreeSectorChain, ReadAndWriteAdvanceThePosition)
{
    // The four bytes straddle the boundary at 512, two in each sector.
    m_chain.Seek(510);
    const uint8_t aSource[4] = {9, 8, 7, 6};
    m_chain.Write(4, aSource);
    EXPECT_EQ(m_chain.GetOffset(), 514u);
    m_chain.Seek(510);
    uint8_t aBytes[4];
    m_chain.Read(4, aBytes);
    EXPECT_EQ(std::vector<uint8_t>(aBytes, aBytes + 4), std::vector<uint8_t>(aSource, aSource + 4));
    EXPECT_EQ(m_chain.GetOffset(), 514u);
}

TEST_F(ThreeSectorChain, RefusesARepeatedIdAndAWrongSize)
{
    Sector sameId(11, nullptr, CompoundFile::SECTOR_SIZE);
    EXPECT_TRUE(FailsCheck([&] { m_chain.AppendSector(&sameId); },
                           "m_pSectorVector[i]->GetSectorId() != pSector->GetSectorId()"));
    Sector smallSector(20, nullptr, CompoundFile::SHORT_SECTOR_SIZE);
    EXPECT_TRUE(
        FailsCheck([&] { m_chain.AppendSector(&smallSector); }, "pSector->GetDataSize() == m_nSectorSize"));
    EXPECT_EQ(m_chain.GetNumSector(), 3u);
}

// Rising runs, then ids that fall back onto held ones or between them: the
// repeated-id check refuses exactly the ids already in the chain.
TEST(SectorChain, RefusesExactlyTheIdsItHolds)
{
    std::vector<int32_t> ids;
    for (int32_t i = 20; i < 300; ++i)
        ids.push_back(i);
    const int32_t aFallingBack[] = {299, 20, 5, 150, 301, 300, 5, -7, 310, 305, 310, -7};
    ids.insert(ids.end(), std::begin(aFallingBack), std::end(aFallingBack));
    std::mt19937 generator(3);
    for (int i = 0; i < 500; ++i)
        ids.push_back(int32_t(generator() % 1000));

    SectorChain chain(CompoundFile::SHORT_SECTOR_SIZE);
    std::vector<std::unique_ptr<Sector>> sectors;
    std::set<int32_t> held;
    for (int32_t nId : ids) {
        sectors.emplace_back(new Sector(nId, nullptr, CompoundFile::SHORT_SECTOR_SIZE));
        if (held.insert(nId).second) {
            chain.AppendSector(sectors.back().get());
        } else {
            EXPECT_TRUE(FailsCheck([&] { chain.AppendSector(sectors.back().get()); },
                                   "m_pSectorVector[i]->GetSectorId() != pSector->GetSectorId()"))
                << nId;
        }
    }
    EXPECT_EQ(chain.GetNumSector(), held.size());
}

TEST(SectorChain, EmptyChainAndSectorSizeChecks)
{
    SectorChain chain(CompoundFile::SHORT_SECTOR_SIZE);
    EXPECT_EQ(chain.GetDataSize(), 0u);
    chain.Seek(0);
    EXPECT_TRUE(FailsCheck([] { SectorChain badChain(96); }, "(nSectorSize & (nSectorSize - 1)) == 0"));
    EXPECT_TRUE(FailsCheck([] { SectorChain badChain(0); }, "nSectorSize != 0"));
}
