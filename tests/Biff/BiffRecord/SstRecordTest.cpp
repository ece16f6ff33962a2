/*
 * Checks how a list of UTF-8 strings is laid out as an SST record with its CONTINUE pieces, and
 * how the EXTSST index points into it. The first tests look at the laid-out bytes and offsets in
 * memory, decoding them with SstStringReader. The later ones write both records to a stream and
 * read them back in the same order. Many string lengths are chosen so that a string, its header or
 * a surrogate pair meets the 8224-byte limit of a piece exactly or misses it by a byte or two, so
 * changing one moves the case it tests.
 */
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utf8.h>

#include "Biff/BiffRecord/ExtSstRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/SstStringReader.h"
#include "Biff/RecordStream.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using TestSupport::DataOf;
using TestSupport::FailedCheck;
using TestSupport::Hex;

namespace {

const std::string GRINNING_FACE = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 code units

// Decodes the laid-out bytes instead of asking GetString, so that a mistake in the layout can
// show.
std::vector<std::string> Decode(const SstRecord& record)
{
    std::vector<std::string> strings;
    SstStringReader(record.GetDataView(), record.GetContinueOffsetVector()).ReadStrings(strings);
    return strings;
}

// Every piece must fit one physical record.
void ExpectPiecesFit(const BiffRecord& record)
{
    uint32_t nPieceStart = 0;
    std::vector<uint32_t> ends = record.GetContinueOffsetVector();
    // The offsets are the ends of all pieces but the last, whose end is the data size.
    ends.push_back(record.GetDataSize());
    for (uint32_t nPieceEnd : ends) {
        // Strictly less: an empty piece fails here, and so do offsets out of order.
        EXPECT_LT(nPieceStart, nPieceEnd);
        EXPECT_LE(nPieceEnd - nPieceStart, uint32_t(BiffRecord::MAX_DATA_SIZE));
        nPieceStart = nPieceEnd;
    }
}

// szData is the record's data without the 4-byte record header.
struct ImageCase {
    const char* szName;
    std::vector<std::string> strings;
    const char* szData;
};

// Two 32-bit counts come first, then for each string a 16-bit cch, a grbit byte and the
// characters. "abc" makes 8 + 3 + 6 = 17 bytes. The writer takes 16 bits even for e-acute, which
// would fit in 8, and an empty string still takes its 3 header bytes.
const ImageCase IMAGE_CASES[] = {
    {"one string", {"abc"}, "01 00 00 00 01 00 00 00 03 00 01 61 00 62 00 63 00"},
    {"no strings", {}, "00 00 00 00 00 00 00 00"},
    {"a character outside the BMP counts two",
     {GRINNING_FACE},
     "01 00 00 00 01 00 00 00 02 00 01 3D D8 00 DE"},
    {"e-acute and the empty string", {"\xC3\xA9", ""}, "02 00 00 00 02 00 00 00 01 00 01 E9 00 00 00 01"},
};

}  // namespace

TEST(SstRecord, WritesStringsWithSixteenBitCharacters)
{
    for (const ImageCase& imageCase : IMAGE_CASES) {
        const SstRecord record(imageCase.strings);
        EXPECT_EQ(0x00FC, record.GetType()) << imageCase.szName;
        EXPECT_EQ(Hex(imageCase.szData), DataOf(record)) << imageCase.szName;
        EXPECT_TRUE(record.GetContinueOffsetVector().empty()) << imageCase.szName;
        EXPECT_EQ(imageCase.strings.size(), record.GetNumString()) << imageCase.szName;
    }
}

// Offsets count the 4-byte record header. The first string lies at 4 + 8 = 12, and "abc" takes 3 +
// 6 bytes, which puts "de" at 21. In the first piece of a table the record offset and the stream
// offset are equal. An index of -1 fails the same check as one past the end.
TEST(SstRecord, KeepsEachStringAndWhereItLies)
{
    const SstRecord record({"abc", "de"});
    EXPECT_STREQ("abc", record.GetString(0));
    EXPECT_STREQ("de", record.GetString(1));
    EXPECT_EQ(12, record.GetStringRecordOffset(0));
    EXPECT_EQ(12u, record.GetStringStreamOffset(0));
    EXPECT_EQ(21, record.GetStringRecordOffset(1));
    EXPECT_EQ(21u, record.GetStringStreamOffset(1));
    EXPECT_EQ("nIndex < GetNumString()", FailedCheck([&] { record.GetString(2); }));
    EXPECT_EQ("nIndex < GetNumString()", FailedCheck([&] { record.GetString(-1); }));
    EXPECT_EQ("nIndex < m_nStreamOffsetVector.size()", FailedCheck([&] { record.GetStringStreamOffset(2); }));
}

TEST(SstRecord, AStringOf4200CharactersContinuesAfterTheOddByte)
{
    const SstRecord record({std::string(4200, 'a')});
    // 8 + 3 + 8212: the 8213th byte would split a code unit.
    ASSERT_EQ(std::vector<uint32_t>{8223}, record.GetContinueOffsetVector());
    // The first piece holds 8212 / 2 = 4106 characters. The other 94 take 188 bytes, and the
    // repeated grbit byte makes 189.
    ASSERT_EQ(8223u + 189u, record.GetDataSize());
    const ByteView data = record.GetDataView();
    EXPECT_EQ(0x01, data.GetUint8(8223));  // grbit: 16-bit characters go on
    EXPECT_EQ('a', data.GetUint16(8224));
    EXPECT_EQ(std::vector<std::string>{std::string(4200, 'a')}, Decode(record));
}

// 8 + 3 + 2 x 4105 = 8221, and the 3 header bytes of "xy" end exactly at 8224. Its characters then
// begin a new piece, which needs a grbit byte of its own before them.
TEST(SstRecord, AHeaderThatFillsThePieceIsFollowedByTheGrbitByte)
{
    const SstRecord record({std::string(4105, 'a'), "xy"});
    ASSERT_EQ(std::vector<uint32_t>{8224}, record.GetContinueOffsetVector());
    const std::vector<uint8_t> data = DataOf(record);
    EXPECT_EQ(Hex("02 00 01"), std::vector<uint8_t>(data.begin() + 8221, data.begin() + 8224));
    EXPECT_EQ(Hex("01 78 00 79 00"), std::vector<uint8_t>(data.begin() + 8224, data.end()));
    // 4 + 8221: the string counts as lying where its header is, although its characters are in the
    // next piece.
    EXPECT_EQ(8225, record.GetStringRecordOffset(1));
    EXPECT_EQ("xy", Decode(record)[1]);
}

// One character more than above ends the first string at 8223, leaving 1 byte for a 3-byte header.
// A header is not split, so it opens the next piece, and no extra grbit byte comes before it.
TEST(SstRecord, AHeaderThatDoesNotFitBeginsTheNextPiece)
{
    const SstRecord record({std::string(4106, 'a'), "xy"});
    ASSERT_EQ(std::vector<uint32_t>{8223}, record.GetContinueOffsetVector());
    const std::vector<uint8_t> data = DataOf(record);
    EXPECT_EQ(Hex("02 00 01 78 00 79 00"), std::vector<uint8_t>(data.begin() + 8223, data.end()));
    // Counted from the CONTINUE record that holds the string, so just its 4-byte header lies
    // before it.
    EXPECT_EQ(4, record.GetStringRecordOffset(1));
    // The stream offset adds a 4-byte header for each of the two records.
    EXPECT_EQ(8223u + 4 + 4, record.GetStringStreamOffset(1));
}

TEST(SstRecord, ASurrogatePairIsNeverSplitOverTwoPieces)
{
    // 4105 code units fill the first piece but for 2 bytes, one too few for the pair.
    const std::string sText = std::string(4105, 'a') + GRINNING_FACE;
    const SstRecord record({sText});
    // The piece ends at 8221 although one more code unit would fit, because both halves of the
    // pair move together.
    ASSERT_EQ(std::vector<uint32_t>{8221}, record.GetContinueOffsetVector());
    const std::vector<uint8_t> data = DataOf(record);
    EXPECT_EQ(Hex("01 3D D8 00 DE"), std::vector<uint8_t>(data.begin() + 8221, data.end()));
    EXPECT_EQ(std::vector<std::string>{sText}, Decode(record));
}

TEST(SstRecord, LaysOutLargeTablesOverManyPiecesWithFullStreamOffsets)
{
    std::vector<std::string> strings;
    for (int i = 0; i < 20000; ++i)
        strings.push_back("string " + std::to_string(i) + (i % 7 == 0 ? GRINNING_FACE : ""));
    const SstRecord record(strings);
    // Beyond 64 KiB a stream offset cut to 16 bits would be wrong, so the table has to be this
    // large for the checks below.
    EXPECT_GT(record.GetDataSize(), 0x10000u);
    ExpectPiecesFit(record);
    EXPECT_EQ(strings, Decode(record));
    // Both offsets of every string must lead to its cch field: the record
    // offset from its piece's start, the stream offset with a 4-byte header
    // counted for every piece up to its own.
    const std::vector<uint32_t>& offsets = record.GetContinueOffsetVector();
    const ByteView data = record.GetDataView();
    size_t nPiece = 0;
    for (int i = 0; i < static_cast<int>(strings.size()); ++i) {
        const uint32_t nStreamOffset = record.GetStringStreamOffset(i);
        const uint32_t nRecordOffset = record.GetStringRecordOffset(i);
        auto PieceStart = [&](size_t k) { return k == 0 ? 0u : offsets[k - 1]; };
        // Looks for the piece in which both offsets name the same byte. nPiece is kept from one
        // string to the next, since strings lie in order and their piece number never goes down.
        // Passing offsets.size() means that no piece matched.
        while (nPiece <= offsets.size() && nStreamOffset - 4 * nPiece != PieceStart(nPiece) + nRecordOffset)
            ++nPiece;
        ASSERT_LE(nPiece, offsets.size()) << i;
        const uint32_t nDataOffset = PieceStart(nPiece) + nRecordOffset - 4;
        std::u16string codeUnits;
        // cch counts UTF-16 code units, so the UTF-8 length would be wrong for strings with the
        // emoji.
        utf8::utf8to16(strings[i].begin(), strings[i].end(), std::back_inserter(codeUnits));
        EXPECT_EQ(codeUnits.size(), data.GetUint16(nDataOffset)) << i;
    }
    EXPECT_GT(record.GetStringStreamOffset(static_cast<int>(strings.size()) - 1), 0x10000u);
}

// The cch field has 16 bits, so 65535 code units are the limit. The last case shows that units are
// counted and not characters.
TEST(SstRecord, AStringLongerThanItsCountCanHoldFailsTheCheck)
{
    EXPECT_EQ("", FailedCheck([] { SstRecord record({std::string(65535, 'a')}); }));
    EXPECT_EQ("nCch <= XL_UNICODE_STRING_MAX_CCH",
              FailedCheck([] { SstRecord record({std::string(65536, 'a')}); }));
    // Two code units per character: 32768 of them are 65536 units.
    std::string sWide;
    for (int i = 0; i < 32768; ++i)
        sWide += GRINNING_FACE;
    EXPECT_EQ("nCch <= XL_UNICODE_STRING_MAX_CCH", FailedCheck([&] { SstRecord record({sWide}); }));
}

// C3 starts a two-byte sequence that is cut off, and FF occurs nowhere in UTF-8. The first case
// also shows that a good string before the bad one doesn't hide it.
TEST(SstRecord, TextThatIsNotUtf8Throws)
{
    EXPECT_THROW(SstRecord({"ok", "\xC3"}), utf8::not_enough_room);
    EXPECT_THROW(SstRecord({"\xFF"}), utf8::invalid_utf8);
}

// The data is the 16-bit number of strings per bucket, then 8 bytes per bucket: a 32-bit stream
// offset, a 16-bit record offset and two zero bytes. The first argument is the stream position of
// the SST record, so 0x1234 - 12 puts the first string at 0x1234. An empty table has no bucket at
// all.
TEST(ExtSstRecord, IndexesEveryEighthStringOfSmallTables)
{
    const SstRecord one({"abc"});
    EXPECT_EQ(Hex("08 00 34 12 00 00 0C 00 00 00"), DataOf(ExtSstRecord(0x1234 - 12, &one)));

    const SstRecord none({});
    EXPECT_EQ(Hex("08 00"), DataOf(ExtSstRecord(100, &none)));

    std::vector<std::string> strings;
    for (int i = 0; i < 17; ++i)
        strings.push_back(std::string(1, char('a' + i)));
    const SstRecord seventeen(strings);
    const ExtSstRecord index(1000, &seventeen);
    EXPECT_EQ(0x00FF, index.GetType());
    // Buckets begin at strings 0, 8 and 16; each string takes 5 bytes.
    EXPECT_EQ(Hex("08 00 F4 03 00 00 0C 00 00 00 1C 04 00 00 34 00 00 00 44 04 00 00 5C 00 00 00"),
              DataOf(index));
}

TEST(ExtSstRecord, LargeTablesTakeMoreStringsPerBucketAndStillFitOneRecord)
{
    // The values agree with count / 128 + 1, at least 8 and at most 0xFFFF: 1023 gives 8, 1024
    // gives 9 and 8217 gives 65. Up to that cap there are no more than 128 buckets, which is about
    // 1 KB of index.
    EXPECT_EQ(8, ExtSstRecord::GetStringsPerBucket(0));
    EXPECT_EQ(8, ExtSstRecord::GetStringsPerBucket(1023));
    EXPECT_EQ(9, ExtSstRecord::GetStringsPerBucket(1024));
    EXPECT_EQ(65, ExtSstRecord::GetStringsPerBucket(8217));
    EXPECT_EQ(0xFFFF, ExtSstRecord::GetStringsPerBucket(0xFFFFFFFF));

    std::vector<std::string> strings;
    for (int i = 0; i < 9000; ++i)
        strings.push_back(std::to_string(i));
    const SstRecord table(strings);
    const ExtSstRecord index(500, &table);
    const ByteView data = index.GetDataView();
    // 71 strings a bucket give 127 buckets of 8 bytes.
    EXPECT_EQ(71, data.GetUint16(0));
    // 9000 / 71 rounds up to 127, and 2 + 127 x 8 = 1018.
    ASSERT_EQ(1018u, index.GetDataSize());
    // Each string "0" to "8999" takes 3 + 2 x its digits bytes; buckets 14 and
    // 35 begin in the second and fourth record of the table.
    const struct {
        uint32_t nBucket;
        uint32_t nStreamOffset;
        uint16_t nRecordOffset;
    } BUCKETS[] = {{0, 512, 12}, {1, 989, 489}, {14, 9243, 515}, {35, 25642, 458}, {126, 96753, 5749}};
    // Bucket 1 begins at string 71, after 10 x 5 + 61 x 7 = 477 bytes, so at 500 + 12 + 477 = 989.
    // Bucket 14 begins at string 994, after 8726 bytes of strings. The counts add 8, a string
    // split at the boundary adds a second grbit byte and two record headers add 8, which gives 500
    // + 8743 = 9243.
    for (const auto& bucket : BUCKETS) {
        EXPECT_EQ(bucket.nStreamOffset, data.GetUint32(2 + 8 * bucket.nBucket)) << bucket.nBucket;
        EXPECT_EQ(bucket.nRecordOffset, data.GetUint16(6 + 8 * bucket.nBucket)) << bucket.nBucket;
        EXPECT_EQ(0, data.GetUint16(8 + 8 * bucket.nBucket)) << bucket.nBucket;
    }
}

namespace {

// The table written as SST and EXTSST at nPosition of a stream, then read back.
struct WrittenTable {
    explicit WrittenTable(const std::vector<std::string>& strings, uint32_t nPosition = 0)
    {
        // Filler in front of the table, so that it really lies at the position handed to
        // ExtSstRecord below.
        stream.Get()->Write(nPosition, std::vector<uint8_t>(nPosition).data());
        SstRecord table(strings);
        table.Write(stream.Get());
        ExtSstRecord(nPosition, &table).Write(stream.Get());
        // Back to the SST record: a test reads it first and the EXTSST record after it.
        stream.Get()->Seek(nPosition);
    }
    TestSupport::RecordStream stream;
};

std::vector<std::string> StringsOf(const SstRecord& record)
{
    std::vector<std::string> strings;
    for (int i = 0; i < static_cast<int>(record.GetNumString()); ++i)
        strings.push_back(record.GetString(i));
    return strings;
}

// Mixes plain strings with long ones and with surrogate pairs, so that over many pieces the
// boundaries fall in headers, characters and pairs alike. The contents depend on the index alone,
// and each run gives the same table.
std::vector<std::string> ManyStrings(int nCount)
{
    std::vector<std::string> strings;
    for (int i = 0; i < nCount; ++i) {
        std::string sText = "s" + std::to_string(i);
        if (i % 5 == 0)
            sText += "\xC3\xA9" + std::string(i % 300, 'x');
        if (i % 11 == 0)
            sText += GRINNING_FACE;
        strings.push_back(sText);
    }
    return strings;
}

}  // namespace

TEST(SstRecordStream, OneStringIsOneSstAndOneExtSstRecord)
{
    const WrittenTable written({"abc"}, 100);
    const auto pTable = written.stream.ReadRecord<SstRecord>();
    EXPECT_EQ(std::vector<std::string>{"abc"}, StringsOf(*pTable));
    EXPECT_EQ(10u, written.stream.ReadRecord<ExtSstRecord>()->GetDataSize());
    const std::vector<uint8_t> bytes = written.stream.GetBytes();
    // The SST record has 0x11 = 17 data bytes and the EXTSST record 10. The index holds 0x70 = 100
    // + 12 as stream offset and 0x0C as record offset.
    EXPECT_EQ(Hex("FC 00 11 00 01 00 00 00 01 00 00 00 03 00 01 61 00 62 00 63 00"
                  "FF 00 0A 00 08 00 70 00 00 00 0C 00 00 00"),
              std::vector<uint8_t>(bytes.begin() + 100, bytes.end()));
    // Only a laid-out table knows where its strings lie.
    EXPECT_EQ("nIndex < m_nStreamOffsetVector.size()",
              FailedCheck([&] { pTable->GetStringStreamOffset(0); }));
}

TEST(SstRecordStream, ALongStringContinuesInACONTINUERecord)
{
    const WrittenTable written({std::string(4200, 'a')});
    EXPECT_EQ(std::vector<std::string>{std::string(4200, 'a')},
              StringsOf(*written.stream.ReadRecord<SstRecord>()));
    const std::vector<uint8_t> bytes = written.stream.GetBytes();
    // 0x201F is 8223, the size of the first piece alone. The CONTINUE header follows at 4 + 8223 =
    // 8227 with a size of 0xBD = 189.
    EXPECT_EQ(Hex("FC 00 1F 20"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4));
    EXPECT_EQ(Hex("3C 00 BD 00 01 61 00"), std::vector<uint8_t>(bytes.begin() + 8227, bytes.begin() + 8234));
}

TEST(SstRecordStream, TablesReadBackWhateverTheirPiecesSplit)
{
    // In turn: a header that fills its piece, a header moved to the next piece, a surrogate pair
    // moved there, and a table of many pieces.
    const std::vector<std::vector<std::string>> tables = {
        {std::string(4105, 'a'), "xy"},
        {std::string(4106, 'a'), "xy"},
        {std::string(4105, 'a') + GRINNING_FACE, "z"},
        ManyStrings(9000),
    };
    for (const std::vector<std::string>& strings : tables) {
        const WrittenTable written(strings);
        EXPECT_EQ(strings, StringsOf(*written.stream.ReadRecord<SstRecord>()));
        const auto pIndex = written.stream.ReadRecord<ExtSstRecord>();
        // Reading both records ends exactly at the stream's end, so the SST reader took all of its
        // CONTINUE records and left the EXTSST record alone.
        EXPECT_EQ(written.stream.Get()->GetSize(), written.stream.Get()->GetOffset());
        EXPECT_LE(pIndex->GetDataSize(), uint32_t(BiffRecord::MAX_DATA_SIZE));
    }
}

TEST(SstRecordStream, TheStringCountIsWhatWasDecoded)
{
    // The reader fails a check when it looks for the second string. This object lets it go on, so
    // the record can be looked at afterwards.
    TestSupport::CarryOnAfterFailedChecks carryOn;
    // cstUnique says 5; one string is there.
    const TestSupport::RecordStream stream(Hex("FC 00 0C 00 05 00 00 00 05 00 00 00 01 00 00 61"));
    const auto pTable = stream.ReadRecord<SstRecord>();
    EXPECT_EQ(1u, pTable->GetNumString());
    EXPECT_STREQ("a", pTable->GetString(0));
}

// Both headers carry the type 0x00FD, and each reading constructor must refuse it.
TEST(SstRecordStream, TheReaderChecksItsType)
{
    const TestSupport::RecordStream stream(Hex("FD 00 08 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ("m_header.nType == BiffRecord::TYPE_SST", FailedCheck([&] { stream.ReadRecord<SstRecord>(); }));
    const TestSupport::RecordStream other(Hex("FD 00 02 00 08 00"));
    EXPECT_EQ("m_header.nType == BiffRecord::TYPE_EXT_SST",
              FailedCheck([&] { other.ReadRecord<ExtSstRecord>(); }));
}
