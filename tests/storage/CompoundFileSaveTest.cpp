/*
 * Saves compound files and checks the bytes on disk from several sides. For each entry of a case
 * table, a container is filled from generated bytes, saved and destroyed; the file is then read by
 * olefile, by direct header access and by a fresh CompoundFile, and each view is compared with the
 * same map of expected bytes. Saving the loaded container again must give an identical file. Two
 * further tests pin the exact layout of an empty container and the false result of a save that
 * cannot complete.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CompoundFileImage.h"
#include "OlefileListing.h"
#include "TestSupport.h"
#include "model/ByteView.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using StorageTest::Pattern;

namespace {

struct StreamToWrite {
    std::string sName;
    size_t nSize;
};

// Keyed and ordered by name, so comparing two of these ignores the order in which streams were
// created or listed.
typedef std::map<std::string, std::vector<uint8_t>> StreamBytes;

// Creates the streams and writes each in pieces of varying length, so growth
// happens at many different offsets.
StreamBytes FillContainer(CompoundFile& compoundFile, const std::vector<StreamToWrite>& streams)
{
    StreamBytes contents;
    for (size_t k = 0; k < streams.size(); ++k) {
        const std::vector<uint8_t> bytes = Pattern(streams[k].nSize, uint32_t(k + 1));
        Stream* pStream = compoundFile.CreateStream(streams[k].sName.c_str(), Stream::TYPE_STREAM);
        size_t nWritten = 0;
        // Piece sizes run 1, 10, 37, 118, 361 and so on, the last one cut to what remains: 300
        // bytes go out as 1, 10, 37, 118 and 134. A stream of size 0 gets no Write at all.
        for (size_t nPiece = 1; nWritten < bytes.size(); nPiece = nPiece * 3 + 7) {
            const size_t nCount = std::min(nPiece, bytes.size() - nWritten);
            pStream->Write(uint32_t(nCount), bytes.data() + nWritten);
            nWritten += nCount;
        }
        contents[streams[k].sName] = bytes;
    }
    return contents;
}

// Asks only for the expected names. A stream that is not found is left out of the result, so the
// caller's comparison fails on the missing key instead of crashing here; a surplus stream would go
// unnoticed.
StreamBytes ReadStreams(CompoundFile& compoundFile, const StreamBytes& expected)
{
    StreamBytes contents;
    for (const auto& entry : expected) {
        Stream* pStream = compoundFile.GetStream(entry.first.c_str());
        if (pStream == nullptr)
            continue;
        std::vector<uint8_t> bytes(pStream->GetSize());
        pStream->Seek(0);
        pStream->Read(uint32_t(bytes.size()), bytes.data());
        contents[entry.first] = bytes;
    }
    return contents;
}

// The label becomes both the file name and the test name, so it must be unique in the table, also
// after '-' is turned into '_'.
struct ContainerCase {
    const char* szLabel;
    std::vector<StreamToWrite> streams;
    uint32_t nExpectedSectorAllocationTableSize;
};

// Names are created out of sorted order: for 150 streams they begin 0, 37, 74, 111, 148, 35. They
// stay distinct only while nCount is no multiple of 37. Sizes grow by 97 from 50, so with 150
// streams the first 42 (up to 4027 bytes) fall below the 4096-byte cutoff and the rest above it.
std::vector<StreamToWrite> ManyStreams(size_t nCount)
{
    std::vector<StreamToWrite> streams;
    for (size_t i = 0; i < nCount; ++i)
        streams.push_back({"Stream" + std::to_string((i * 37) % nCount), 50 + i * 97});
    return streams;
}

// One allocation table sector holds 128 entries of 4 bytes and so covers 128 * 512 = 65536 bytes.
// The 60k stream alone takes 120 sectors; with the 20 that even an empty container uses, that
// passes 128 and needs a second table sector.
const ContainerCase CONTAINER_CASES[] = {
    {"empty", {}, 1},
    {"short", {{"Workbook", 300}}, 1},
    {"cutoff", {{"Workbook", CompoundFile::SHORT_STREAM_CUTOFF}}, 1},
    {"below-cutoff", {{"Workbook", CompoundFile::SHORT_STREAM_CUTOFF - 1}}, 1},
    {"60k", {{"Workbook", 60 * 1024}}, 2},
    {"over-7mb", {{"Workbook", 7200000}}, 111},
    {"several", {{"Workbook", 5000}, {"SummaryInformation", 200}, {"Ctls", 0}, {"Data", 70000}}, 2},
    {"many-names", ManyStreams(150), 18},
};

}  // namespace

class CompoundFileSave : public ::testing::TestWithParam<ContainerCase> { };

TEST_P(CompoundFileSave, OlefileReadsWhatWasWritten)
{
    const ContainerCase& testCase = GetParam();
    const std::string sPath = TestSupport::TemporaryPath(std::string(testCase.szLabel) + ".cfb");
    StreamBytes expected;
    {
        CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                                  CompoundFile::SHORT_STREAM_CUTOFF);
        expected = FillContainer(compoundFile, testCase.streams);
        ASSERT_TRUE(compoundFile.Save(sPath.c_str()));
    }
    const std::vector<uint8_t> file = TestSupport::ReadFile(sPath);
    // The file is the 512-byte header plus whole 64 KB blocks, one for each table sector, however
    // few of their sectors are in use.
    EXPECT_EQ(file.size(), 512 + 65536 * size_t(testCase.nExpectedSectorAllocationTableSize));
    EXPECT_EQ(ByteView(file.data(), file.size()).GetUint32(44), testCase.nExpectedSectorAllocationTableSize);

    const StorageTest::OlefileListing listing = StorageTest::ReadWithOlefile(sPath);
    EXPECT_EQ(listing.streams, expected);
    // An empty stream keeps the one short sector it was created with.
    for (const std::string& sDefect : listing.defects)
        EXPECT_EQ(sDefect, "incorrect OLE sector index for empty stream");
    EXPECT_EQ(listing.header.at("minor_version"), 0x3Eu);
    EXPECT_EQ(listing.header.at("dll_version"), 3u);
    EXPECT_EQ(listing.header.at("byte_order"), 0xFFFEu);
    EXPECT_EQ(listing.header.at("sector_shift"), 9u);
    EXPECT_EQ(listing.header.at("mini_sector_shift"), 6u);
    EXPECT_EQ(listing.header.at("mini_stream_cutoff_size"), 4096u);
    EXPECT_EQ(listing.header.at("num_fat_sectors"), testCase.nExpectedSectorAllocationTableSize);
    // The header has room for 109 table sector numbers, from offset 76 to its end at 512. The 111
    // of the over-7mb case therefore need one extra sector to list the remaining two.
    const uint64_t nExpectedMasterSectors = testCase.nExpectedSectorAllocationTableSize > 109 ? 1 : 0;
    EXPECT_EQ(listing.header.at("num_difat_sectors"), nExpectedMasterSectors);
    if (nExpectedMasterSectors == 0) {
        // This is -2, the end-of-chain mark, read as unsigned.
        EXPECT_EQ(listing.header.at("first_difat_sector"), 0xFFFFFFFEu);
    }

    CompoundFile loaded(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(loaded.Load(sPath.c_str()));
    EXPECT_EQ(ReadStreams(loaded, expected), expected);
    const std::string sResavedPath = sPath + ".again";
    ASSERT_TRUE(loaded.Save(sResavedPath.c_str()));
    // Byte equality also covers the directory, the tables and unused sectors, which the stream
    // comparison above cannot see.
    EXPECT_TRUE(TestSupport::ReadFile(sResavedPath) == file);
}

INSTANTIATE_TEST_SUITE_P(Containers, CompoundFileSave, ::testing::ValuesIn(CONTAINER_CASES),
                         [](const ::testing::TestParamInfo<ContainerCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "below-cutoff" becomes "below_cutoff".
                             std::string sName = info.param.szLabel;
                             std::replace(sName.begin(), sName.end(), '-', '_');
                             return sName;
                         });

TEST(CompoundFileSaveEmpty, HeaderAndSectorsAreByteExact)
{
    const std::string sPath = TestSupport::TemporaryPath("exact.cfb");
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Save(sPath.c_str()));
    const std::vector<uint8_t> file = TestSupport::ReadFile(sPath);
    ASSERT_EQ(file.size(), 512u + 128 * 512);
    const ByteView view(file.data(), file.size());
    // The last four of these 80 bytes are the first table sector number, 0; the loop below expects
    // the other 108 slots to be free (-1).
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 80),
              TestSupport::Hex("D0CF11E0A1B11AE1 00000000000000000000000000000000 3E00 0300 FEFF 0900 0600"
                               "000000000000 00000000 01000000 01000000 00000000 00100000 02000000 01000000"
                               "FEFFFFFF 00000000 00000000"));
    for (size_t i = 1; i < 109; ++i)
        EXPECT_EQ(view.GetInt32(76 + 4 * i), -1);
    // Sector 0, the SAT.
    const std::vector<int32_t> expectedHead = {-3, -2, -2, 4, 5, 6};
    // Sector n starts at 512 + 512 * n. Here -3 marks the table's own sector, -2 ends the
    // one-sector chains of the directory and the short table, and 3 leads on to 4, 5, 6 up to 19.
    for (size_t i = 0; i < expectedHead.size(); ++i)
        EXPECT_EQ(view.GetInt32(512 + 4 * i), expectedHead[i]);
    EXPECT_EQ(view.GetInt32(512 + 4 * 18), 19);
    EXPECT_EQ(view.GetInt32(512 + 4 * 19), -2);
    EXPECT_EQ(view.GetInt32(512 + 4 * 20), -1);
    // Sector 1, the directory: "Root Entry" as UTF-16 at its start.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 1024, file.begin() + 1024 + 22),
              TestSupport::Hex("52006F006F007400200045006E00740072007900 0000"));
    // Ten characters and the terminator, at two bytes each.
    EXPECT_EQ(view.GetUint16(1024 + 64), 22u);
    EXPECT_EQ(view.GetUint8(1024 + 66), 5u);
    EXPECT_EQ(view.GetInt32(1024 + 116), 3);
    // 8192 is 128 short sectors of 64 bytes, as many as one sector of the short table has entries
    // for.
    EXPECT_EQ(view.GetUint32(1024 + 120), 8192u);
    // Sector 2, the short SAT: all free.
    for (size_t i = 0; i < 128; ++i)
        EXPECT_EQ(view.GetInt32(1536 + 4 * i), -1);
}

TEST(CompoundFileSaveEmpty, FailedOpenOrWriteReturnsFalse)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    // Nothing here creates the directory, so the file cannot be opened.
    EXPECT_FALSE(compoundFile.Save(TestSupport::TemporaryPath("missing-dir/file.cfb").c_str()));
    // Writes to /dev/full fail once the buffer is flushed: a full disk is no successful save.
    // Tried by a user who cannot create files in /dev, so that no fault of the
    // save can put a file in the device's place.
    EXPECT_EQ(TestSupport::RunUnprivileged([&] { return compoundFile.Save("/dev/full") ? 1 : 0; }), 0);
}
