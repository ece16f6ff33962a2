#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utf8.h>

#include "TestSupport.h"
#include "model/RefColumnWord.h"
#include "model/XLUnicodeString.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// The view is built from the vector's pointer and size, so the vector has to outlive it. A
// temporary, as in ViewOf(Hex(...)), lasts until the end of the full expression, which is enough
// for a single call.
ByteView ViewOf(const std::vector<uint8_t>& bytes)
{
    return ByteView(bytes.data(), bytes.size());
}

std::vector<uint8_t> WriteShort(const std::string& sText)
{
    std::vector<uint8_t> bytes(GetShortXLUnicodeStringSize(sText), 0xAA);
    EXPECT_EQ(StringToShortXLUnicodeString(sText, MutableByteView(bytes.data(), bytes.size())), bytes.size());
    return bytes;
}

std::vector<uint8_t> WriteLong(const std::string& sText)
{
    std::vector<uint8_t> bytes(GetXLUnicodeStringSize(sText), 0xAA);
    EXPECT_EQ(StringToXLUnicodeString(sText, MutableByteView(bytes.data(), bytes.size())), bytes.size());
    return bytes;
}

// Hex escapes take in every hex digit that follows, so writing a "C" straight after the last one
// would change that character. Joining this constant with other text avoids that.
const std::string E_ACUTE = "\xC3\xA9";
const std::string GRINNING_FACE = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16

}  // namespace

TEST(XLUnicodeString, ReadsStoredShortStringsOfBothWidths)
{
    // The count is in 16-bit units, not characters: the face is one character but counts 2. The
    // stored size is 2 + count, or 2 + 2 * count when bit 0 of the flags is set, so "02 01" gives
    // 6.
    struct Case {
        const char* szStored;
        std::string sText;
        uint32_t nStoredSize;
    } cases[] = {
        {"03 00 41 42 43", "ABC", 5},
        {"02 01 41 00 E9 00", "A" + E_ACUTE, 6},
        {"01 00 E9", E_ACUTE, 3},
        {"00 00", "", 2},
        {"02 01 3D D8 00 DE", GRINNING_FACE, 6},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> stored = Hex(c.szStored);
        EXPECT_EQ(ShortXLUnicodeStringToString(ViewOf(stored)), c.sText) << c.szStored;
        EXPECT_EQ(GetStoredShortXLUnicodeStringSize(ViewOf(stored)), c.nStoredSize) << c.szStored;
    }
    // The size comes from the two header bytes alone, 2 + 2 * 3 = 8, even when the characters are
    // not there yet.
    EXPECT_EQ(GetStoredShortXLUnicodeStringSize(ViewOf(Hex("03 01"))), 8u);
}

TEST(XLUnicodeString, WritesShortStringsWithSixteenBitCharacters)
{
    struct Case {
        std::string sText;
        const char* szExpected;
    } cases[] = {
        {"Arial", "05 01 41 00 72 00 69 00 61 00 6C 00"},
        {"", "00 01"},
        {E_ACUTE, "01 01 E9 00"},
        {GRINNING_FACE, "02 01 3D D8 00 DE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteShort(c.sText), Hex(c.szExpected)) << c.szExpected;
        EXPECT_EQ(ShortXLUnicodeStringToString(ViewOf(WriteShort(c.sText))), c.sText);
    }
    EXPECT_EQ(GetShortXLUnicodeStringSize("Arial"), 12u);
}

TEST(XLUnicodeString, WritesAndReadsLongStrings)
{
    EXPECT_EQ(WriteLong("Quill Marsh"),
              Hex("0B 00 01 51 00 75 00 69 00 6C 00 6C 00 20 00 4D 00 61 00 72 00 73 00 68 00"));
    EXPECT_EQ(GetXLUnicodeStringSize(""), 3u);
    EXPECT_EQ(XLUnicodeStringToString(ViewOf(Hex("03 00 00 41 E9 43"))), "A" + E_ACUTE + "C");
    // 300 does not fit in one byte, so this needs both bytes of the count to be written and read.
    const std::string sLong(300, 'x');
    EXPECT_EQ(XLUnicodeStringToString(ViewOf(WriteLong(sLong))), sLong);
}

TEST(XLUnicodeString, CutsOverlongTextOnACodePointBoundary)
{
    // 254 units then a surrogate pair: the pair would end at unit 256, so it goes whole.
    const std::string sPairAtLimit = std::string(254, 'a') + GRINNING_FACE;
    // The size function cuts the text at the same place as the writer; otherwise the buffer would
    // not match.
    EXPECT_EQ(GetShortXLUnicodeStringSize(sPairAtLimit), 2u + 2 * 254);
    std::vector<uint8_t> stored = WriteShort(sPairAtLimit);
    EXPECT_EQ(stored[0], 254);
    EXPECT_EQ(ShortXLUnicodeStringToString(ViewOf(stored)), std::string(254, 'a'));

    // 300 characters keep the first 255, never a count of 300 & 0xFF.
    stored = WriteShort(std::string(300, 'b'));
    EXPECT_EQ(stored.size(), 2u + 2 * 255);
    EXPECT_EQ(stored[0], 255);

    // The pair would end at unit 65536, one too many. The "d" after it would fit in the space
    // left, but the text ends at the first character that does not.
    const std::string sLong = std::string(65534, 'c') + GRINNING_FACE + "d";
    EXPECT_EQ(GetXLUnicodeStringSize(sLong), 3u + 2 * 65534);
    const std::vector<uint8_t> longStored = WriteLong(sLong);
    EXPECT_EQ(ViewOf(longStored).GetUint16(0), 65534);
    EXPECT_EQ(XLUnicodeStringToString(ViewOf(longStored)), std::string(65534, 'c'));
}

TEST(XLUnicodeString, RefusesStringsReachingPastTheirBytes)
{
    // In turn: no count, no flags, two of three characters, and twice a 16-bit character with only
    // its first byte.
    const char* damaged[] = {"", "03", "03 00 41 42", "02 01 41 00 42", "01 01 41"};
    for (const char* szStored : damaged) {
        const std::vector<uint8_t> stored = Hex(szStored);
        EXPECT_THROW(ShortXLUnicodeStringToString(ViewOf(stored)), std::runtime_error) << szStored;
    }
    EXPECT_THROW(GetStoredShortXLUnicodeStringSize(ViewOf(Hex("03"))), std::runtime_error);
    EXPECT_THROW(XLUnicodeStringToString(ViewOf(Hex("02 00"))), std::runtime_error);
    EXPECT_THROW(XLUnicodeStringToString(ViewOf(Hex("02 00 01 41 00 42"))), std::runtime_error);
    EXPECT_THROW(XLUnicodeStringToString(ViewOf(Hex("FF FF 00 41"))), std::runtime_error);
}

TEST(XLUnicodeString, WritersRefuseATooSmallOutputBeforeWriting)
{
    // "Arial" needs 12 bytes in the short form and 13 in the long one. The untouched filling shows
    // that the size is checked before the first byte is written.
    std::vector<uint8_t> output(11, 0xAA);
    EXPECT_THROW(StringToShortXLUnicodeString("Arial", MutableByteView(output.data(), output.size())),
                 std::runtime_error);
    EXPECT_THROW(StringToXLUnicodeString("Arial", MutableByteView(output.data(), output.size())),
                 std::runtime_error);
    EXPECT_EQ(output, std::vector<uint8_t>(11, 0xAA));
}

TEST(XLUnicodeString, PassesOnConversionErrorsOfTextToWrite)
{
    std::vector<uint8_t> output(16, 0);
    EXPECT_THROW(GetShortXLUnicodeStringSize("\xFF"), utf8::invalid_utf8);
    EXPECT_THROW(StringToShortXLUnicodeString("\xC3", MutableByteView(output.data(), output.size())),
                 utf8::not_enough_room);
}

TEST(XLUnicodeString, ALoneSurrogateReadsAsTheReplacementCharacter)
{
    // "a", a high surrogate with no low one, "b": the rest of the text stays.
    EXPECT_EQ(ShortXLUnicodeStringToString(ViewOf(Hex("03 01 61 00 00 D8 62 00"))), "a\xEF\xBF\xBD"
                                                                                    "b");
    EXPECT_EQ(XLUnicodeStringToString(ViewOf(Hex("01 00 01 00 DC"))), "\xEF\xBF\xBD");
}

TEST(XLUnicodeString, RichStringFlags)
{
    std::vector<uint8_t> stored = Hex("02 00 0C 41 42");
    EXPECT_FALSE(GetHighByte(ViewOf(stored)));
    EXPECT_TRUE(GetExtSt(ViewOf(stored)));
    EXPECT_TRUE(GetRichSt(ViewOf(stored)));

    MutableByteView writable(stored.data(), stored.size());
    SetHighByte(true, writable);
    // The flags are at offset 2, after the two-byte count. Setting bit 0 turns 0x0C into 0x0D and
    // keeps the other two flags.
    EXPECT_EQ(stored[2], 0x0D);
    SetHighByte(false, writable);
    EXPECT_EQ(stored[2], 0x0D);
    EXPECT_THROW(GetHighByte(ViewOf(Hex("01 00"))), std::runtime_error);
}

TEST(RefColumnWord, SplitsColumnAndRelativeFlags)
{
    // The low byte holds the column, 0x4000 marks it relative and 0x8000 does the same for the
    // row. 0xC005 is therefore column 5 with both flags set.
    EXPECT_EQ(GetRefColumn(0xC005), 5);
    EXPECT_TRUE(GetRefColumnRelative(0xC005));
    EXPECT_TRUE(GetRefRowRelative(0xC005));
    EXPECT_EQ(GetRefColumn(0x00FF), 255);
    EXPECT_FALSE(GetRefColumnRelative(0x00FF));
    EXPECT_FALSE(GetRefRowRelative(0x00FF));
    EXPECT_TRUE(GetRefColumnRelative(0x4000));
    EXPECT_FALSE(GetRefRowRelative(0x4000));
}
