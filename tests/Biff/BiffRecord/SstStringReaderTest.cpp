/*
 * Decodes hand-written SST data, with the CONTINUE pieces already joined, into UTF-8 strings. The
 * offsets given beside the data say where each later piece begins, and the reader needs them to
 * know where a repeated grbit byte may stand. Sound data is compared string by string. Damaged
 * data is run twice, once to see which check fails first and once with failed checks carried on,
 * to see what was decoded before the damage.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utf8.h>

#include "Biff/BiffRecord/SstStringReader.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::CarryOnAfterFailedChecks;
using TestSupport::FailedCheck;
using TestSupport::Hex;

namespace {

std::vector<std::string> Decode(const std::vector<uint8_t>& data, const std::vector<uint32_t>& offsets)
{
    std::vector<std::string> strings;
    SstStringReader(ByteView(data.data(), data.size()), offsets).ReadStrings(strings);
    return strings;
}

// offsets are positions in szData where a piece begins, with no CONTINUE headers counted. The same
// offset given twice stands for an empty piece.
struct ReadCase {
    const char* szName;
    const char* szData;
    std::vector<uint32_t> offsets;
    std::vector<std::string> expected;
};

// clang-format off
const ReadCase READ_CASES[] = {
    {"8-bit characters widen to code units", "01 00 00 00 01 00 00 00 01 00 00 E9", {}, {"\xC3\xA9"}},
    {"16-bit characters", "02 00 00 00 02 00 00 00 02 00 01 41 00 E9 00 01 00 00 5A", {}, {"A\xC3\xA9", "Z"}},
    {"formatting runs are skipped",
     "02 00 00 00 02 00 00 00 01 00 08 02 00 61 01 00 02 00 03 00 04 00 01 00 00 62", {}, {"a", "b"}},
    {"a continued piece switches to 8-bit characters",
     "01 00 00 00 01 00 00 00 03 00 01 61 00 00 62 63", {13}, {"abc"}},
    {"a continued piece switches to 16-bit characters",
     "01 00 00 00 01 00 00 00 03 00 00 61 01 62 00 63 00", {12}, {"abc"}},
    {"a header ending a piece is followed by the grbit byte",
     "01 00 00 00 01 00 00 00 02 00 01 01 78 00 79 00", {11}, {"xy"}},
    {"a string may begin a piece without a grbit byte",
     "02 00 00 00 02 00 00 00 01 00 01 61 00 01 00 01 62 00", {13}, {"a", "b"}},
    {"a surrogate pair split over two pieces reads as one character",
     "01 00 00 00 01 00 00 00 02 00 01 3D D8 01 00 DE", {13}, {"\xF0\x9F\x98\x80"}},
    {"a piece of nothing but its grbit byte",
     "01 00 00 00 01 00 00 00 02 00 01 61 00 00 01 62 00", {13, 14}, {"ab"}},
    {"empty CONTINUE records between the pieces",
     "01 00 00 00 01 00 00 00 02 00 01 61 00 01 62 00", {13, 13, 13}, {"ab"}},
    {"a count that is not positive gives no string", "00 00 00 00 FF FF FF FF 01 00 00 61", {}, {}},
    {"the empty string", "01 00 00 00 01 00 00 00 00 00 01", {}, {""}},
    {"a phonetic block is skipped",
     "02 00 00 00 02 00 00 00 01 00 04 02 00 00 00 61 EE EE 01 00 00 62", {}, {"a", "b"}},
    {"formatting runs and a phonetic block",
     "02 00 00 00 02 00 00 00 01 00 0C 01 00 03 00 00 00 61 00 00 01 00 EE EE EE 01 00 00 62", {}, {"a", "b"}},
    {"a phonetic block carried on in the next piece has no grbit byte",
     "02 00 00 00 02 00 00 00 01 00 04 04 00 00 00 61 EE EE 01 01 01 00 00 62", {18}, {"a", "b"}},
    {"formatting runs carried on in the next piece have no grbit byte",
     "02 00 00 00 02 00 00 00 01 00 08 01 00 61 00 00 01 00 01 00 00 62", {16}, {"a", "b"}},
    {"characters, runs and a phonetic block over three pieces",
     "02 00 00 00 02 00 00 00 02 00 0C 01 00 02 00 00 00 61 00 62 00 00 01 00 EE EE 01 00 00 63", {18, 22}, {"ab", "c"}},
};
// clang-format on

}  // namespace

// In the grbit byte, 01 means 16-bit characters, 04 a phonetic block and 08 formatting runs of 4
// bytes each. In the last case 0C announces one run and a 2-byte block. The first piece ends after
// "a", and the second opens with a grbit byte because characters go on. The third begins at 22 in
// the middle of the run and therefore has none. Skipping by the wrong number of bytes would spoil
// the "c" that follows.
TEST(SstStringReader, DecodesStringsAcrossPieces)
{
    for (const ReadCase& readCase : READ_CASES)
        EXPECT_EQ(readCase.expected, Decode(Hex(readCase.szData), readCase.offsets)) << readCase.szName;
}

// ReadStrings adds to the vector and does not clear it.
TEST(SstStringReader, AppendsToTheStringsAlreadyThere)
{
    const std::vector<uint8_t> data = Hex("01 00 00 00 01 00 00 00 01 00 00 62");
    std::vector<std::string> strings = {"a"};
    SstStringReader(ByteView(data.data(), data.size()), {}).ReadStrings(strings);
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), strings);
}

namespace {

// szFailedCheck is the text of the first check to fail. nStringsBeforeDamage counts the strings
// that were complete by then.
struct DamageCase {
    const char* szName;
    const char* szData;
    std::vector<uint32_t> offsets;
    const char* szFailedCheck;
    size_t nStringsBeforeDamage;
};

// clang-format off
const DamageCase DAMAGE_CASES[] = {
    {"no room for the counts", "01 00 00 00 01 00", {}, "Holds(nOffset, nSize)", 0},
    {"fewer strings than counted", "05 00 00 00 05 00 00 00 01 00 00 61", {}, "Holds(nOffset, nSize)", 1},
    {"a header cut off", "01 00 00 00 01 00 00 00 01 00", {}, "Holds(nOffset, nSize)", 0},
    {"characters past the end", "01 00 00 00 01 00 00 00 04 00 01 61 00 62", {}, "nCount > 0", 0},
    {"a 16-bit character split by a piece boundary",
     "01 00 00 00 01 00 00 00 02 00 01 61 00 62 01 00 63 00", {14}, "nCount > 0", 0},
    {"a grbit byte at the very end",
     "01 00 00 00 01 00 00 00 02 00 01 61 00", {13}, "Holds(nOffset, nSize)", 0},
    {"a run count cut off", "01 00 00 00 01 00 00 00 01 00 09 01", {}, "Holds(nOffset, nSize)", 0},
    {"runs past the end",
     "01 00 00 00 01 00 00 00 01 00 09 02 00 01 00 00 00 00 00", {}, "Holds(nOffset, nWidth)", 0},
    {"a phonetic block size cut off", "01 00 00 00 01 00 00 00 01 00 04 02 00", {}, "Holds(nOffset, nSize)", 0},
    {"a phonetic block past the end",
     "02 00 00 00 02 00 00 00 01 00 04 05 00 00 00 61 EE EE", {}, "Holds(nOffset, nWidth)", 0},
};
// clang-format on

}  // namespace

// The check's text tells the kinds of damage apart. Holds fails where a field or a skipped block
// runs past the end, and nCount > 0 where not one whole character is left in a piece, as with the
// single byte 62 of a 16-bit character.
TEST(SstStringReader, DamagedDataFailsACheck)
{
    for (const DamageCase& damageCase : DAMAGE_CASES)
        EXPECT_EQ(damageCase.szFailedCheck,
                  FailedCheck([&] { Decode(Hex(damageCase.szData), damageCase.offsets); }))
            << damageCase.szName;
}

// One failed check per case means that the reader gives up at the damage and doesn't read on from
// a wrong position. A string begun but not finished is dropped: "characters past the end" has read
// its "a" and still gives 0 strings.
TEST(SstStringReader, DecodingStopsAtTheDamageWhenChecksCarryOn)
{
    for (const DamageCase& damageCase : DAMAGE_CASES) {
        CarryOnAfterFailedChecks carryOn;
        EXPECT_EQ(damageCase.nStringsBeforeDamage, Decode(Hex(damageCase.szData), damageCase.offsets).size())
            << damageCase.szName;
        EXPECT_EQ(1, carryOn.GetFailedChecks()) << damageCase.szName;
    }
}

// Neither half of a pair makes the decoding throw when it stands alone. The unit after a lone high
// surrogate is kept, so "c" is not swallowed. The second case is a low surrogate with nothing
// before it.
TEST(SstStringReader, ALoneSurrogateBecomesTheReplacementCharacter)
{
    // "a", a high surrogate, then in the next piece "c" instead of a low
    // surrogate; the next string reads as it is.
    EXPECT_EQ((std::vector<std::string>{"a\xEF\xBF\xBD"
                                        "c",
                                        "b"}),
              Decode(Hex("02 00 00 00 02 00 00 00 03 00 01 61 00 3D D8 01 63 00 01 00 00 62"), {15}));
    EXPECT_EQ((std::vector<std::string>{"\xEF\xBF\xBD"}),
              Decode(Hex("01 00 00 00 01 00 00 00 01 00 01 00 DC"), {}));
}

// 0x7FFFFFFF is the largest positive 32-bit count, so it passes as a count, and the end of the 12
// data bytes is what stops the reader. Memory reserved for the stored count would be far more than
// these bytes could fill.
TEST(SstStringReader, AHugeStoredCountOverSmallDataEndsAtTheData)
{
    CarryOnAfterFailedChecks carryOn;
    EXPECT_EQ(1u, Decode(Hex("FF FF FF 7F FF FF FF 7F 01 00 00 61"), {}).size());
}
