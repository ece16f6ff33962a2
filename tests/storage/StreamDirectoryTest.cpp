#include <string>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"
#include "storage/StreamDirectory.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

namespace {

// Tree fields of one entry. The ids index the directory, -1 stands for no entry, and colour 1 is
// black, 0 red.
struct Links {
    int32_t nLeft;
    int32_t nRight;
    int32_t nChild;
    int nColor;
};

Links LinksOf(const StreamDirectory* pDirectory, int nId)
{
    const Stream* pStream = pDirectory->GetStream(nId);
    return Links{pStream->GetLeftSiblingId(), pStream->GetRightSiblingId(), pStream->GetChildId(),
                 pStream->GetColor()};
}

void ExpectLinks(const StreamDirectory* pDirectory, int nId, Links expected)
{
    const Links actual = LinksOf(pDirectory, nId);
    EXPECT_EQ(actual.nLeft, expected.nLeft) << "entry " << nId;
    EXPECT_EQ(actual.nRight, expected.nRight) << "entry " << nId;
    EXPECT_EQ(actual.nChild, expected.nChild) << "entry " << nId;
    EXPECT_EQ(actual.nColor, expected.nColor) << "entry " << nId;
}

}  // namespace

TEST(StreamDirectory, FirstStreamBecomesTheRootsChild)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    StreamDirectory* pDirectory = compoundFile.GetStreamDirectory();
    EXPECT_EQ(pDirectory->GetNumStream(), 4u);
    compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    ExpectLinks(pDirectory, 0, {-1, -1, 1, 0});
    ExpectLinks(pDirectory, 1, {-1, -1, -1, 1});
    ExpectLinks(pDirectory, 2, {0, 0, 0, 0});
}

TEST(StreamDirectory, LinksFormARedBlackTreeByName)
{
    CompoundFile unordered(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                           CompoundFile::SHORT_STREAM_CUTOFF);
    for (const char* szName : {"B", "A", "C"})
        unordered.CreateStream(szName, Stream::TYPE_STREAM);
    ExpectLinks(unordered.GetStreamDirectory(), 0, {-1, -1, 1, 0});
    ExpectLinks(unordered.GetStreamDirectory(), 1, {2, 3, -1, 1});
    ExpectLinks(unordered.GetStreamDirectory(), 2, {-1, -1, -1, 0});
    ExpectLinks(unordered.GetStreamDirectory(), 3, {-1, -1, -1, 0});

    CompoundFile ordered(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                         CompoundFile::SHORT_STREAM_CUTOFF);
    for (const char* szName : {"A", "B", "C"})
        ordered.CreateStream(szName, Stream::TYPE_STREAM);
    ExpectLinks(ordered.GetStreamDirectory(), 0, {-1, -1, 2, 0});
    ExpectLinks(ordered.GetStreamDirectory(), 2, {1, 3, -1, 1});
    ExpectLinks(ordered.GetStreamDirectory(), 1, {-1, -1, -1, 0});
    ExpectLinks(ordered.GetStreamDirectory(), 3, {-1, -1, -1, 0});
}

TEST(StreamDirectory, ComparesLengthFirstThenUpperCasedUnits)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    const Stream* pZz = compoundFile.CreateStream("zz", Stream::TYPE_STREAM);
    const Stream* pAaa = compoundFile.CreateStream("aaa", Stream::TYPE_STREAM);
    const Stream* pAbc = compoundFile.CreateStream("ABC", Stream::TYPE_STREAM);
    EXPECT_EQ(StreamDirectory::CompareStream(pZz, pAaa), 1);
    EXPECT_EQ(StreamDirectory::CompareStream(pAaa, pZz), -1);
    EXPECT_EQ(StreamDirectory::CompareStream(pAbc, pAaa), -1);
    EXPECT_EQ(StreamDirectory::CompareStream(pAaa, pAbc), 1);
    EXPECT_TRUE(FailsCheck([&] { compoundFile.CreateStream("Abc", Stream::TYPE_STREAM); },
                           "redBlackTree.AddObject(pStream)"));
}

TEST(StreamDirectory, FullDirectoryGrowsBySector)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    for (const char* szName : {"One", "Two", "Six"})
        compoundFile.CreateStream(szName, Stream::TYPE_STREAM);
    Stream* pFourth = compoundFile.CreateStream("Four", Stream::TYPE_STREAM);
    EXPECT_EQ(pFourth->GetStreamId(), 4);
    EXPECT_EQ(compoundFile.GetStreamDirectory()->GetNumStream(), 8u);
    EXPECT_EQ(compoundFile.GetStreamDirectory()->GetNumSector(), 2u);
    EXPECT_EQ(compoundFile.GetHeader().GetFirstDirectorySectorId(), 1);
}

TEST(StreamDirectory, LookupByNameComparesBytes)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pWorkbook = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    StreamDirectory* pDirectory = compoundFile.GetStreamDirectory();
    EXPECT_EQ(pDirectory->GetStreamByName("Workbook"), pWorkbook);
    EXPECT_EQ(pDirectory->GetStreamByName("WORKBOOK"), nullptr);
    EXPECT_EQ(pDirectory->GetStreamByName("Root Entry"), pDirectory->GetStream(0));
    // Free entries have the empty name but never match.
    EXPECT_EQ(pDirectory->GetStreamByName(""), nullptr);
    EXPECT_TRUE(
        FailsCheck([&] { pDirectory->GetStream(4); }, "(unsigned int)nStreamDirectoryId < GetNumStream()"));
    EXPECT_TRUE(FailsCheck([&] { pDirectory->GetStream(-1); }, "nStreamDirectoryId >= 0"));
}
