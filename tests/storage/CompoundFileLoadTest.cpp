/*
 * Checks what CompoundFile::Load accepts, what the loaded container then holds, and that a loaded
 * file can be changed and saved again. Most tests save a container built in code, patch the bytes
 * through CompoundFileImage into a form other writers produce, and load the result into a second
 * container. Where a layout is patched by hand or a file is written again, some tests also read it
 * with olefile, so that the expected result does not rest on this library alone. The patches
 * address directory entries by number, which follows the order in which the streams were created,
 * with the root as entry 0.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CheckFailures.h"
#include "CompoundFileImage.h"
#include "OlefileListing.h"
#include "TestSupport.h"
#include "storage/CompoundFile.h"
#include "storage/Sector.h"
#include "storage/SectorChain.h"
#include "storage/Stream.h"
#include "storage/StreamDirectory.h"

using namespace Ledgerkite;
using StorageTest::CompoundFileImage;
using StorageTest::Pattern;

namespace {

// A missing stream gives an empty vector, just as an empty one does, so a test that must tell them
// apart has to call GetStream itself. The seek makes the result independent of earlier reads, and
// the read moves the stream's position.
std::vector<uint8_t> ReadStream(CompoundFile& compoundFile, const char* szName)
{
    Stream* pStream = compoundFile.GetStream(szName);
    if (pStream == nullptr)
        return {};
    std::vector<uint8_t> bytes(pStream->GetSize());
    pStream->Seek(0);
    pStream->Read(uint32_t(bytes.size()), bytes.data());
    return bytes;
}

// The order of calls matters: the first stream created becomes directory entry 1, the next one
// entry 2, and the tests patch entries by these numbers.
void WriteStream(CompoundFile& compoundFile, const char* szName, const std::vector<uint8_t>& bytes)
{
    compoundFile.CreateStream(szName, Stream::TYPE_STREAM)->Write(uint32_t(bytes.size()), bytes.data());
}

}  // namespace

TEST(CompoundFileLoad, NoCompoundFileGivesFalse)
{
    std::vector<uint8_t> validHeader;
    {
        // An empty container is enough here, as only the 512-byte header of its file is kept.
        CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                                  CompoundFile::SHORT_STREAM_CUTOFF);
        validHeader = CompoundFileImage::FromContainer(compoundFile, "header").Bytes();
        validHeader.resize(512);
    }
    std::vector<uint8_t> otherBytes(512, 0x41);
    // A valid header that is one byte short, so its length is the only reason to refuse it.
    std::vector<uint8_t> shortHeader(validHeader.begin(), validHeader.begin() + 511);
    struct Case {
        const char* szLabel;
        std::vector<uint8_t> bytes;
    };
    const Case aCases[] = {{"empty", {}}, {"511-bytes", shortHeader}, {"other-signature", otherBytes}};
    for (const Case& testCase : aCases) {
        CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                                  CompoundFile::SHORT_STREAM_CUTOFF);
        const std::string sPath = TestSupport::TemporaryPath(std::string(testCase.szLabel) + ".bad");
        TestSupport::WriteFile(sPath, testCase.bytes);
        EXPECT_FALSE(compoundFile.Load(sPath.c_str())) << testCase.szLabel;
        // After a refused load the container must be empty and still answer calls: no sectors, no
        // stream, and nothing that could be saved.
        EXPECT_EQ(compoundFile.GetNumSector(false), 0u);
        EXPECT_EQ(compoundFile.GetStream("Workbook"), nullptr);
        EXPECT_FALSE(compoundFile.Save((sPath + ".saved").c_str()));
    }
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    // A file that cannot be opened gives false as well, not a failed check.
    EXPECT_FALSE(compoundFile.Load(TestSupport::TemporaryPath("does-not-exist.xls").c_str()));
}

TEST(CompoundFileLoad, TrailingPartialSectorIsCompletedWithZerosAndEmptyStreamsHaveNoChain)
{
    const std::vector<uint8_t> workbook = Pattern(1000, 9);
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    WriteStream(source, "Workbook", workbook);
    // Becomes entry 2, after the root and "Workbook"; its start sector is patched below.
    source.CreateStream("Empty", Stream::TYPE_STREAM);
    CompoundFileImage image = CompoundFileImage::FromContainer(source, "partial");
    // The empty stream's start sector becomes the end-of-chain mark, as other writers leave it.
    image.SetUint32(image.GetEntryOffset(2) + StorageTest::ENTRY_START, 0xFFFFFFFEu);
    // The saved file has 128 sectors behind the header, so these 300 bytes begin a further one,
    // with index 128.
    image.Bytes().resize(image.Bytes().size() + 300, 0x77);

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(image.Write("partial.cfb").c_str()));
    // The partial sector counts as a whole one: 128 + 1.
    ASSERT_EQ(compoundFile.GetNumSector(false), 129u);
    // The 300 bytes from the file followed by 212 zeros. A sector buffer that was not cleared
    // would show up here.
    std::vector<uint8_t> completed(300, 0x77);
    completed.resize(512, 0);
    const uint8_t* pLast = compoundFile.GetSector(128, false)->GetDataPointer();
    EXPECT_EQ(std::vector<uint8_t>(pLast, pLast + 512), completed);
    EXPECT_EQ(ReadStream(compoundFile, "Workbook"), workbook);
    Stream* pEmpty = compoundFile.GetStream("Empty");
    ASSERT_NE(pEmpty, nullptr);
    // The end-of-chain mark as a start must give an empty chain and not be taken for a sector
    // number.
    EXPECT_EQ(pEmpty->GetSectorChain()->GetNumSector(), 0u);
    EXPECT_EQ(compoundFile.GetStreamDirectory()->GetStream(0)->GetType(), Stream::TYPE_ROOT_STORAGE);
}

// Some writers end the file inside the last sector of a stream, leaving out
// the rest of that sector.
TEST(CompoundFileLoad, AFileCutInsideItsLastSectorLoadsAndOneCutBeforeItFails)
{
    // 5000 bytes lie above the cutoff of 4096, so the start sector is a regular one and its chain
    // can be followed in the SAT. The stream takes ten sectors.
    const std::vector<uint8_t> workbook = Pattern(5000, 3);
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    WriteStream(source, "Workbook", workbook);
    CompoundFileImage image = CompoundFileImage::FromContainer(source, "whole");
    int32_t nLast = int32_t(image.GetUint32(image.GetEntryOffset(1) + StorageTest::ENTRY_START));
    while (image.GetSatEntry(nLast) >= 0)
        nLast = image.GetSatEntry(nLast);
    // The file ends in the stream's last sector, keeping nKept bytes of it
    // (the free sectors the container keeps behind it left out); the stream
    // reads zeros after them.
    const size_t nLastOffset = image.GetSectorOffset(nLast);
    // 5000 - 9 * 512 = 392 bytes of the tenth sector belong to the stream.
    const size_t nUsedInLast = workbook.size() % 512;
    // The whole sector, exactly the used part, and two cuts inside the data. With 100 bytes kept,
    // the last 392 - 100 = 292 bytes of the stream read as zeros.
    for (const size_t nKept : {size_t(512), nUsedInLast, size_t(100), size_t(1)}) {
        SCOPED_TRACE(nKept);
        std::vector<uint8_t> expected = workbook;
        // With 512 or 392 bytes kept nothing of the stream is lost; for 512 the subtraction would
        // also wrap, as both values are unsigned.
        if (nKept < nUsedInLast)
            std::fill(expected.end() - std::ptrdiff_t(nUsedInLast - nKept), expected.end(), 0);
        CompoundFileImage cut(std::vector<uint8_t>(
            image.Bytes().begin(), image.Bytes().begin() + std::ptrdiff_t(nLastOffset + nKept)));
        CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                                  CompoundFile::SHORT_STREAM_CUTOFF);
        ASSERT_TRUE(compoundFile.Load(cut.Write("cut.cfb").c_str()));
        EXPECT_EQ(ReadStream(compoundFile, "Workbook"), expected);
    }

    // Cut at the start of the stream's last sector, the chain names a sector the file lacks.
    CompoundFileImage cut(
        std::vector<uint8_t>(image.Bytes().begin(), image.Bytes().begin() + std::ptrdiff_t(nLastOffset)));
    const std::string sPath = cut.Write("cut-before.cfb");
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    // The second argument is the text of the check expected to fail, so the test is tied to the
    // wording of that condition in the storage code.
    EXPECT_TRUE(TestSupport::FailsCheck([&] { compoundFile.Load(sPath.c_str()); },
                                        "nSectorId < int32_t(m_pSectorVector.size())"));
}

// A top-level "Workbook" after a storage that holds another "Workbook": the
// flat scan in index order would meet the nested one first.
TEST(CompoundFileLoad, TopLevelWorkbookWinsOverANestedOne)
{
    // The two streams differ in size and content, so the comparison at the end shows which of them
    // was found.
    const std::vector<uint8_t> nested = Pattern(5000, 1);
    const std::vector<uint8_t> topLevel = Pattern(6000, 2);
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    // The nested stream is created first to get the lower index, entry 1. Its last letter is
    // patched below, which gives the directory two entries of the same name.
    WriteStream(source, "WorkbooX", nested);
    source.CreateStream("Storage", Stream::TYPE_STREAM);
    WriteStream(source, "Workbook", topLevel);
    CompoundFileImage image = CompoundFileImage::FromContainer(source, "nested");
    const size_t nRoot = image.GetEntryOffset(0);
    const size_t nNested = image.GetEntryOffset(1);
    const size_t nStorage = image.GetEntryOffset(2);
    const size_t nTopLevel = image.GetEntryOffset(3);
    // Names are stored in UTF-16, so the eighth letter is at byte 7 * 2 = 14 of the entry.
    image.SetUint16(nNested + 14, u'k');
    // 0xFFFFFFFF means no sibling. The links left by Save describe three streams side by side and
    // must all be replaced.
    image.SetUint32(nNested + StorageTest::ENTRY_LEFT, 0xFFFFFFFFu);
    image.SetUint32(nNested + StorageTest::ENTRY_RIGHT, 0xFFFFFFFFu);
    image.SetUint8(nNested + StorageTest::ENTRY_COLOR, 1);
    // Type 1 turns the empty stream into a storage; it holds no data itself, so size and start are
    // cleared.
    image.SetUint8(nStorage + StorageTest::ENTRY_TYPE, 1);
    image.SetUint32(nStorage + StorageTest::ENTRY_SIZE, 0);
    image.SetUint32(nStorage + StorageTest::ENTRY_START, 0);
    image.SetUint32(nStorage + StorageTest::ENTRY_LEFT, 0xFFFFFFFFu);
    image.SetUint32(nStorage + StorageTest::ENTRY_RIGHT, 0xFFFFFFFFu);
    // Puts entry 1 inside the storage, where it is no longer a child of the root.
    image.SetUint32(nStorage + StorageTest::ENTRY_CHILD, 1);
    image.SetUint8(nStorage + StorageTest::ENTRY_COLOR, 0);
    // The root's tree now has the top-level "Workbook" (entry 3) at its head and "Storage" (entry
    // 2) on its left. Names are ordered by length first, and seven letters come before eight.
    image.SetUint32(nRoot + StorageTest::ENTRY_CHILD, 3);
    image.SetUint32(nTopLevel + StorageTest::ENTRY_LEFT, 2);
    image.SetUint32(nTopLevel + StorageTest::ENTRY_RIGHT, 0xFFFFFFFFu);
    image.SetUint8(nTopLevel + StorageTest::ENTRY_COLOR, 1);
    const std::string sPath = image.Write("nested.cfb");

    // Confirms that the patched links really form the intended tree; a mistake in them would make
    // the checks below meaningless.
    const StorageTest::OlefileListing listing = StorageTest::ReadWithOlefile(sPath);
    ASSERT_EQ(listing.streams.size(), 2u);
    EXPECT_EQ(listing.streams.at("Workbook"), topLevel);
    EXPECT_EQ(listing.streams.at("Storage/Workbook"), nested);

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(sPath.c_str()));
    // Entry 1 has the same name and a lower index, so this holds only if the root's own children
    // are preferred.
    EXPECT_EQ(ReadStream(compoundFile, "Workbook"), topLevel);
    Stream* pStorage = compoundFile.GetStreamDirectory()->GetStream(2);
    EXPECT_EQ(pStorage->GetType(), 1);
    // The start sector of 0 in a storage must not be followed as a chain.
    EXPECT_EQ(pStorage->GetSectorChain()->GetNumSector(), 0u);
}

// The counterpart of the test above: with no "Workbook" among the root's children, the look-up has
// to go on to the one inside the storage.
TEST(CompoundFileLoad, NestedWorkbookIsFoundWhenTheRootHasNone)
{
    // 700 bytes stay below the cutoff, so the nested stream is read from the short-sector store.
    const std::vector<uint8_t> nested = Pattern(700, 3);
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    WriteStream(source, "WorkbooX", nested);
    source.CreateStream("Storage", Stream::TYPE_STREAM);
    CompoundFileImage image = CompoundFileImage::FromContainer(source, "nested-only");
    const size_t nNested = image.GetEntryOffset(1);
    const size_t nStorage = image.GetEntryOffset(2);
    image.SetUint16(nNested + 14, u'k');
    image.SetUint8(nStorage + StorageTest::ENTRY_TYPE, 1);
    // The storage becomes the root's only child, and entry 1 can be reached only through it.
    image.SetUint32(image.GetEntryOffset(0) + StorageTest::ENTRY_CHILD, 2);
    image.SetUint32(nNested + StorageTest::ENTRY_LEFT, 0xFFFFFFFFu);
    image.SetUint32(nNested + StorageTest::ENTRY_RIGHT, 0xFFFFFFFFu);
    image.SetUint32(nStorage + StorageTest::ENTRY_LEFT, 0xFFFFFFFFu);
    image.SetUint32(nStorage + StorageTest::ENTRY_RIGHT, 0xFFFFFFFFu);
    image.SetUint32(nStorage + StorageTest::ENTRY_CHILD, 1);

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(image.Write("nested-only.cfb").c_str()));
    EXPECT_EQ(ReadStream(compoundFile, "Workbook"), nested);
}

TEST(CompoundFileLoad, VersionFourFileWithLargeSectors)
{
    const std::vector<uint8_t> workbook = Pattern(20000, 4);
    const std::vector<uint8_t> small = Pattern(100, 5);
    // The first argument is the sector size; the cutoff constant is used for its value, 4096.
    CompoundFile source(CompoundFile::SHORT_STREAM_CUTOFF, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    WriteStream(source, "Workbook", workbook);
    WriteStream(source, "Small", small);
    CompoundFileImage image = CompoundFileImage::FromContainer(source, "version4");
    // Sectors of 4096 bytes belong to version 4, and Load refuses a version that does not match
    // the sector size, so the field is set by hand.
    image.SetUint16(26, 4);
    // One sector for the header and 1024 behind it, as many as one SAT sector of 4096 / 4 entries
    // describes.
    EXPECT_EQ(image.Bytes().size(), 4096u * 1025);
    const std::string sPath = image.Write("version4.cfb");

    const StorageTest::OlefileListing listing = StorageTest::ReadWithOlefile(sPath);
    EXPECT_EQ(listing.header.at("dll_version"), 4u);
    EXPECT_EQ(listing.streams.at("Workbook"), workbook);
    EXPECT_EQ(listing.streams.at("Small"), small);

    // Created with small sectors on purpose: the sizes checked below must come from the file and
    // not from the constructor.
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(sPath.c_str()));
    EXPECT_EQ(compoundFile.GetSectorSize(false), 4096u);
    // One directory sector holds 4096 / 128 = 32 entries, and the unused ones are counted too.
    EXPECT_EQ(compoundFile.GetStreamDirectory()->GetNumStream(), 32u);
    EXPECT_EQ(ReadStream(compoundFile, "Workbook"), workbook);
    EXPECT_EQ(ReadStream(compoundFile, "Small"), small);
}

TEST(CompoundFileLoad, LoadedStreamsCanBeWrittenAndSavedAgain)
{
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    // 3000 bytes are below the cutoff and are loaded as a short stream. The 5000 added later bring
    // it to 8000, so it has to move to regular sectors and keep its first part.
    WriteStream(source, "Workbook", Pattern(3000, 6));
    const std::string sPath = TestSupport::TemporaryPath("rewrite.cfb");
    ASSERT_TRUE(source.Save(sPath.c_str()));

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(sPath.c_str()));
    Stream* pStream = compoundFile.GetStream("Workbook");
    // Writing starts at the current position, so without this step the tail might replace the old
    // bytes instead of following them.
    pStream->Seek(pStream->GetSize());
    const std::vector<uint8_t> tail = Pattern(5000, 7);
    pStream->Write(uint32_t(tail.size()), tail.data());
    const std::string sRewritten = TestSupport::TemporaryPath("rewritten.cfb");
    ASSERT_TRUE(compoundFile.Save(sRewritten.c_str()));

    std::vector<uint8_t> expected = Pattern(3000, 6);
    expected.insert(expected.end(), tail.begin(), tail.end());
    // Read back with olefile, so an error that Save and Load share cannot hide.
    EXPECT_EQ(StorageTest::ReadWithOlefile(sRewritten).streams.at("Workbook"), expected);
}

// Other writers leave out the free sectors at the end of a file, though its
// table still lists them: growing a loaded stream onto one fails a check,
// and the half-built chain must not be lost.
TEST(CompoundFileLoad, GrowingOntoASectorTheFileLacksFailsACheck)
{
    CompoundFile source(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    // 300 bytes are kept in the short-sector store, so the stream needs no regular sector of its
    // own until it grows.
    WriteStream(source, "Workbook", Pattern(300, 8));
    CompoundFileImage image = CompoundFileImage::FromContainer(source, "truncated-free");
    // Keeps the header and sectors 0 to 19. The SAT is not changed and still lists the sectors cut
    // off as free.
    image.Bytes().resize(image.GetSectorOffset(20));

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(image.Write("truncated-free.cfb").c_str()));
    Stream* pStream = compoundFile.GetStream("Workbook");
    ASSERT_NE(pStream, nullptr);
    // The cut took no data in use; the file is good until the stream needs more room.
    EXPECT_EQ(ReadStream(compoundFile, "Workbook"), Pattern(300, 8));
    const std::vector<uint8_t> tail = Pattern(5000, 9);
    // 5000 more bytes carry the stream over the cutoff, so it needs at least ten regular sectors.
    // The SAT offers free ones that the file does not have, and the first of these must fail the
    // check.
    EXPECT_TRUE(TestSupport::FailsCheck([&] { pStream->Write(uint32_t(tail.size()), tail.data()); },
                                        "nSectorId < int32_t(m_pSectorVector.size())"));
}
