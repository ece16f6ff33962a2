#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "CompoundFileImage.h"
#include "model/ByteView.h"
#include "storage/CompoundFile.h"
#include "storage/Sector.h"
#include "storage/SectorAllocationTable.h"
#include "storage/SectorChain.h"
#include "storage/Stream.h"
#include "storage/StreamDirectory.h"

using namespace Ledgerkite;
using TestSupport::FailsCheck;

namespace {

// The i / 251 term keeps sectors distinguishable: i * 13 alone repeats every 256 bytes, so all
// 512-byte sectors would look alike. With seed 1, byte 0 is 1 and byte 512 is 3.
std::vector<uint8_t> Pattern(size_t nSize, uint8_t nSeed)
{
    std::vector<uint8_t> bytes(nSize);
    for (size_t i = 0; i < nSize; ++i)
        bytes[i] = uint8_t(i * 13 + nSeed + i / 251);
    return bytes;
}

// Leaves the offset at the end of the data. The stream must already have a sector chain, since
// Seek checks for one.
std::vector<uint8_t> ReadAll(Stream* pStream)
{
    std::vector<uint8_t> bytes(pStream->GetSize());
    pStream->Seek(0);
    pStream->Read(uint32_t(bytes.size()), bytes.data());
    return bytes;
}

}  // namespace

TEST(Stream, CrossingTheCutoffKeepsTheBytesAndFreesTheShortSectors)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    const std::vector<uint8_t> first = Pattern(4000, 1);
    pStream->Write(4000, first.data());
    EXPECT_EQ(pStream->GetSectorChain()->GetSectorSize(), 64u);
    EXPECT_EQ(pStream->GetSectorChain()->GetNumSector(), 63u);
    EXPECT_EQ(compoundFile.GetSectorAllocationTable(true)->GetNumFreeEntry(), 128 - 63);

    const std::vector<uint8_t> second = Pattern(96, 2);
    pStream->Write(96, second.data());
    EXPECT_EQ(pStream->GetSize(), 4096u);
    EXPECT_EQ(pStream->GetOffset(), 4096u);
    EXPECT_EQ(pStream->GetSectorChain()->GetSectorSize(), 512u);
    EXPECT_EQ(pStream->GetSectorChain()->GetNumSector(), 9u);
    EXPECT_EQ(compoundFile.GetSectorAllocationTable(true)->GetNumFreeEntry(), 128);
    std::vector<uint8_t> expected(first);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(ReadAll(pStream), expected);
}

TEST(Stream, WritingFromTheStartOfAShortStreamMovesIt)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    const std::vector<uint8_t> head = Pattern(100, 3);
    pStream->Write(100, head.data());
    pStream->Seek(0);
    const std::vector<uint8_t> body = Pattern(5000, 4);
    pStream->Write(5000, body.data());
    EXPECT_EQ(pStream->GetSize(), 5000u);
    EXPECT_EQ(pStream->GetSectorChain()->GetSectorSize(), 512u);
    EXPECT_EQ(ReadAll(pStream), body);

    // Writing inside the stream changes bytes without growing it.
    pStream->Seek(10);
    pStream->Write(100, head.data());
    EXPECT_EQ(pStream->GetSize(), 5000u);
    std::vector<uint8_t> expected(body);
    std::copy(head.begin(), head.end(), expected.begin() + 10);
    EXPECT_EQ(ReadAll(pStream), expected);
}

TEST(Stream, ReadingIsBoundedByTheChainNotTheSize)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    const uint8_t aBytes[3] = {1, 2, 3};
    pStream->Write(3, aBytes);
    uint8_t aReadBack[64];
    pStream->Seek(0);
    pStream->Read(64, aReadBack);
    EXPECT_EQ(aReadBack[2], 3);
    EXPECT_EQ(aReadBack[63], 0);
    EXPECT_TRUE(FailsCheck([&] { pStream->Read(1, aReadBack); }, "nOffset + nSize <= GetDataSize()"));
    EXPECT_TRUE(FailsCheck([&] { pStream->Seek(65); }, "nOffset <= GetDataSize()"));
}

TEST(Stream, PeekCopiesWithoutMovingAndStopsAtTheSizeAcrossSectors)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    const std::vector<uint8_t> bytes = Pattern(5000, 5);
    pStream->Write(5000, bytes.data());
    // Offsets inside one sector, across a sector boundary, and up to the very end.
    const uint32_t aOffset[] = {0, 510, 1022, 4996};
    for (uint32_t nOffset : aOffset) {
        pStream->Seek(nOffset);
        uint8_t aPeeked[4] = {};
        ASSERT_TRUE(pStream->Peek(4, aPeeked));
        EXPECT_EQ(std::vector<uint8_t>(aPeeked, aPeeked + 4),
                  std::vector<uint8_t>(bytes.begin() + nOffset, bytes.begin() + nOffset + 4));
        EXPECT_EQ(pStream->GetOffset(), nOffset);
    }
    // The chain's last sector runs past the size: its slack is not for peeking.
    pStream->Seek(4997);
    uint8_t aUntouched[4] = {9, 9, 9, 9};
    EXPECT_FALSE(pStream->Peek(4, aUntouched));
    EXPECT_EQ(aUntouched[0], 9);
    EXPECT_EQ(pStream->GetOffset(), 4997u);
    pStream->Seek(5000);
    EXPECT_TRUE(pStream->Peek(0, aUntouched));
    EXPECT_FALSE(pStream->Peek(1, aUntouched));
    pStream->Seek(5120);
    EXPECT_FALSE(pStream->Peek(0, aUntouched));
}

TEST(Stream, PeekStopsWhereTheSectorsOfAStreamLongerThanThemEnd)
{
    // A loaded entry may give a size far past the chain its sectors make.
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    const std::vector<uint8_t> bytes = Pattern(6000, 6);
    source.CreateStream("Workbook", Stream::TYPE_STREAM)->Write(uint32_t(bytes.size()), bytes.data());
    StorageTest::CompoundFileImage image = StorageTest::CompoundFileImage::FromContainer(source, "oversized");
    image.SetUint32(image.GetEntryOffset(1) + StorageTest::ENTRY_SIZE, 1000000);
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(image.Write("oversized.cfb").c_str()));
    Stream* pStream = compoundFile.GetStream("Workbook");
    ASSERT_NE(pStream, nullptr);
    const uint32_t nChainSize = pStream->GetSectorChain()->GetDataSize();
    ASSERT_LT(nChainSize, pStream->GetSize());

    pStream->Seek(nChainSize - 4);
    uint8_t aPeeked[4] = {};
    EXPECT_TRUE(pStream->Peek(4, aPeeked));
    for (const uint32_t nOffset : {nChainSize - 2, nChainSize}) {
        pStream->Seek(nOffset);
        uint8_t aUntouched[4] = {9, 9, 9, 9};
        EXPECT_EQ(TestSupport::FailedCheck([&] { EXPECT_FALSE(pStream->Peek(4, aUntouched)); }), "");
        EXPECT_EQ(aUntouched[0], 9);
        EXPECT_EQ(pStream->GetOffset(), nOffset);
    }
}

TEST(Stream, NamesAreStoredAsUtf16)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    EXPECT_EQ(pStream->GetNameLength(), 18u);
    EXPECT_STREQ(pStream->GetName(), "Workbook");
    EXPECT_STREQ(pStream->GetName(), "Workbook");

    // Four two-byte characters and two ASCII ones.
    Stream* pUnicode = compoundFile.CreateStream("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
                                                 "ab",
                                                 Stream::TYPE_STREAM);
    EXPECT_EQ(pUnicode->GetNameLength(), 14u);
    EXPECT_EQ(pUnicode->GetNameData()[0], 0xE4);
    EXPECT_EQ(pUnicode->GetNameData()[6], 0);
    EXPECT_STREQ(pUnicode->GetName(), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F"
                                      "ab");

    Stream* pFree = compoundFile.GetStreamDirectory()->GetStream(3);
    ASSERT_EQ(pFree->GetType(), Stream::TYPE_EMPTY);
    EXPECT_TRUE(
        FailsCheck([&] { pFree->SetName(std::string(32, 'y').c_str()); }, "nStrLen < MAX_NAME_LENGTH"));
    EXPECT_EQ(pFree->GetNameLength(), 0u);
    const std::string sLongest(31, 'x');
    EXPECT_STREQ(compoundFile.CreateStream(sLongest.c_str(), Stream::TYPE_STREAM)->GetName(),
                 sLongest.c_str());
}

TEST(Stream, NameLengthPastTheFieldYieldsAtMost32Units)
{
    Sector sector(0, nullptr, CompoundFile::SECTOR_SIZE);
    uint8_t aEntry[128] = {};
    for (int i = 0; i < 32; ++i)
        aEntry[2 * i] = uint8_t('a' + i % 26);
    aEntry[64] = 200;
    aEntry[66] = Stream::TYPE_STREAM;
    sector.SetData(128, 128, aEntry);
    Stream stream(1, 4096, &sector, 128, nullptr);
    EXPECT_EQ(std::string(stream.GetName()).size(), 32u);
}

TEST(Stream, TypeAndChainChecks)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    EXPECT_TRUE(
        FailsCheck([&] { pStream->SetType(Stream::TYPE_STREAM, 0); }, "m_dataStruct.nType == TYPE_EMPTY"));
    Stream* pFree = compoundFile.GetStreamDirectory()->GetStream(2);
    EXPECT_TRUE(
        FailsCheck([&] { pFree->SetType(Stream::TYPE_ROOT_STORAGE, 0); }, "eType != TYPE_ROOT_STORAGE"));
    EXPECT_FALSE(pFree->SetSize(10));
    EXPECT_EQ(pFree->GetSectorChain(), nullptr);
    uint8_t aByte[1] = {0};
    EXPECT_TRUE(FailsCheck([&] { pFree->Read(1, aByte); }, "m_pSectorChain"));
    EXPECT_TRUE(FailsCheck([&] { pFree->Write(1, aByte); }, "m_pSectorChain"));
    EXPECT_TRUE(FailsCheck([&] { pFree->Seek(0); }, "m_pSectorChain"));
}
