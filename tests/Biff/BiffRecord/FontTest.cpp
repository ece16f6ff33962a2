#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Font.h"
#include "Biff/RecordStream.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Style.h"

using namespace Ledgerkite;
using TestSupport::DataOf;
using TestSupport::FailsCheck;
using TestSupport::Hex;
using TestSupport::ReadFromBytes;
using TestSupport::WriteAndReadBack;

namespace {

// The colour index for the automatic font colour, one of two permitted values outside the palette
// range. It appears as FF 7F in the data.
const uint16_t AUTOMATIC = 0x7FFF;

}  // namespace

TEST(Font, WritesTheFieldsAndName)
{
    // Fourteen fixed bytes precede the name. Size 220 is DC 00, the weight is 400 (90 01) or 700
    // (BC 02) for bold, and italic sets bit 1 of the flags at offset 2. Underline arguments 3 and
    // 4 are stored as 21 and 22, and the unlisted value 7 becomes 00. The name has a character
    // count, a flag byte 01 and 16-bit characters.
    struct Case {
        Font font;
        const char* szExpected;
    } cases[] = {
        {Font("Calibri", 220, AUTOMATIC, false, false, 0, false, 0xB5),
         "DC 00 00 00 FF 7F 90 01 00 00 00 02 00 B5 07 01 43 00 61 00 6C 00 69 00 62 00 72 00 69 00"},
        {Font("Arial", 210, 10, true, true, 3, false, 0xB5),
         "D2 00 02 00 0A 00 BC 02 00 00 21 02 00 B5 05 01 41 00 72 00 69 00 61 00 6C 00"},
        {Font("", 0, 8, false, false, 4, true, 0), "00 00 01 00 08 00 90 01 00 00 22 02 00 00 00 01"},
        {Font("", 0, 63, false, false, 7, false, 0), "00 00 00 00 3F 00 90 01 00 00 00 02 00 00 00 01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataOf(c.font), Hex(c.szExpected)) << c.szExpected;
}

TEST(Font, ReadsBackWhatItWrote)
{
    Font written("Arial", 210, 10, true, true, Style::UNDERLINE_SINGLE_ACCOUNTING, false, 0xB5);
    std::unique_ptr<Font> pRead = WriteAndReadBack<Font>(written);
    EXPECT_EQ(pRead->GetName(), "Arial");
    // The getter converts the stored size: 210 / 15 = 14.
    EXPECT_EQ(pRead->GetSize(), 14);
    EXPECT_TRUE(pRead->GetBold());
    EXPECT_TRUE(pRead->GetItalic());
    EXPECT_EQ(pRead->GetUnderline(), Style::UNDERLINE_SINGLE_ACCOUNTING);
    EXPECT_EQ(pRead->GetColourIndex(), 10);
}

TEST(Font, InterpretsStoredFields)
{
    struct Case {
        const char* szFixedFields;
        int32_t nSize;
        bool bBold;
        bool bItalic;
        int32_t nUnderline;
    } cases[] = {
        {"D1 00 00 00 FF 7F BB 02 00 00 03 02 00 00", 13, false, false, Style::UNDERLINE_NONE},
        {"00 00 02 00 FF 7F E8 03 00 00 01 02 00 00", 0, true, true, Style::UNDERLINE_SINGLE},
        {"0F 00 01 00 FF 7F BC 02 00 00 02 02 00 00", 1, true, false, Style::UNDERLINE_DOUBLE},
        // Heights beyond 255 pixels saturate rather than wrap when the model cuts them to 8 bits.
        {"FF FF 00 00 FF 7F 00 00 00 00 22 02 00 00", 255, false, false, Style::UNDERLINE_DOUBLE_ACCOUNTING},
        {"FF 0F 00 00 FF 7F 90 01 00 00 00 02 00 00", 255, false, false, Style::UNDERLINE_NONE},
        {"F0 0E 00 00 FF 7F 90 01 00 00 00 02 00 00", 254, false, false, Style::UNDERLINE_NONE},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data = Hex(c.szFixedFields);
        data.insert(data.end(), {0x01, 0x00, 0x41});
        std::unique_ptr<Font> pFont = ReadFromBytes<Font>(BiffRecord::TYPE_FONT, data);
        EXPECT_EQ(pFont->GetSize(), c.nSize) << c.szFixedFields;
        EXPECT_EQ(pFont->GetBold(), c.bBold) << c.szFixedFields;
        EXPECT_EQ(pFont->GetItalic(), c.bItalic) << c.szFixedFields;
        EXPECT_EQ(pFont->GetUnderline(), c.nUnderline) << c.szFixedFields;
        EXPECT_EQ(pFont->GetName(), "A");
    }
}

TEST(Font, RefusesColourIndexesOutsideThePalette)
{
    const std::string sCheck =
        "nColourIndex >= BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY && nColourIndex < "
        "BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY + BiffWorkbookGlobals::NUM_CUSTOM_PALETTE_ENTRY || "
        "nColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_TOOL_TIP_TEXT || "
        "nColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FONT_AUTOMATIC";
    for (uint16_t nIndex : {0, 7, 64, 65, 80, 82, 254, 0x7FFE, 0xFFFF})
        EXPECT_TRUE(FailsCheck([nIndex] { Font("Arial", 200, nIndex, false, false, 0, false, 0); }, sCheck))
            << nIndex;
    for (uint16_t nIndex : {8, 63, 81, 0x7FFF})
        EXPECT_NO_THROW(Font("Arial", 200, nIndex, false, false, 0, false, 0)) << nIndex;
}

TEST(Font, CutsAnOverlongNameOnACodePointBoundary)
{
    // The last character takes two UTF-16 code units, for 256 in total. A plain cut at 255 would
    // keep half of the pair, so the whole character has to go.
    const std::string sName = std::string(254, 'n') + "\xF0\x9F\x98\x80";
    Font font(sName, 200, AUTOMATIC, false, false, 0, false, 0);
    // 14 fixed bytes, 2 for the name's count and flags, and 254 characters of 2 bytes.
    EXPECT_EQ(font.GetDataSize(), 14u + 2 + 2 * 254);
    EXPECT_EQ(font.GetName(), std::string(254, 'n'));
    EXPECT_EQ(WriteAndReadBack<Font>(font)->GetName(), std::string(254, 'n'));
}

TEST(Font, RefusesRecordsTooShortForTheirFields)
{
    const char* damaged[] = {
        "",
        "DC 00 00 00 FF 7F 90 01 00 00 00 02 00 B5",                    // no name
        "DC 00 00 00 FF 7F 90 01 00 00 00 02 00 B5 07",                 // name header cut
        "DC 00 00 00 FF 7F 90 01 00 00 00 02 00 B5 07 01 43 00 61 00",  // name cut short
        "DC 00 00 00 FF 7F 90 01 00 00 00 02 00 B5 03 00 43 61",        // 8-bit name cut short
    };
    for (const char* szData : damaged)
        EXPECT_THROW(ReadFromBytes<Font>(BiffRecord::TYPE_FONT, Hex(szData)), std::runtime_error) << szData;
    EXPECT_TRUE(FailsCheck(
        [] {
            ReadFromBytes<Font>(BiffRecord::TYPE_XF, Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
        },
        "m_header.nType == BiffRecord::TYPE_FONT"));
}
