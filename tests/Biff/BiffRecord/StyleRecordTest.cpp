/*
 * Checks the records that describe cell styles: number formats, extended colours, the palette, and
 * fonts and cell formats in damaged form. Records are built and compared with their exact bytes,
 * or read from hand-written bytes and asked through their accessors. Bad input shows itself in two
 * ways, as a failed check that the tests know by its text or as a std::runtime_error. The last
 * test lets failed checks carry on and looks at what the accessors then return.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/Format.h"
#include "Biff/BiffRecord/PaletteRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "Biff/DefaultPalette.h"
#include "Biff/RecordStream.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Color.h"

using namespace Ledgerkite;
using TestSupport::DataOf;
using TestSupport::FailsCheck;
using TestSupport::Hex;
using TestSupport::ReadFromBytes;
using TestSupport::WriteAndReadBack;

namespace {

// A 16-bit count, low byte first, then 4 bytes per colour. Colour i is (i, i + 100, 7), so a
// lookup that is off by one entry gives a different colour.
std::vector<uint8_t> PaletteData(uint16_t nNumColor)
{
    std::vector<uint8_t> data{static_cast<uint8_t>(nNumColor), static_cast<uint8_t>(nNumColor >> 8)};
    for (uint16_t i = 0; i < nNumColor; ++i)
        data.insert(data.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i + 100), 7, 0});
    return data;
}

}  // namespace

TEST(Format, WritesItsTextWithEightBitCharacters)
{
    Format format(164, "General");
    // 164 is A4 00, then come the length 7, a zero byte for 8-bit characters and the text.
    EXPECT_EQ(DataOf(format), Hex("A4 00 07 00 00 47 65 6E 65 72 61 6C"));
    // The text of the constructor's condition; a change to the condition has to be made here too.
    const std::string sCheck =
        "ifmt >= 5 && ifmt <= 8 || ifmt >= 23 && ifmt <= 26 || ifmt >= 41 && ifmt <= 44 || "
        "ifmt >= 63 && ifmt <= 66 || ifmt >= 164 && ifmt <= 382 || ifmt >= 383 && ifmt <= 392";
    // Values next to the ends of the allowed ranges, where a wrong comparison would let one in.
    // The list after it holds the ends themselves.
    for (uint16_t ifmt : {0, 4, 9, 22, 27, 40, 45, 62, 67, 163, 393, 0xFFFF})
        EXPECT_TRUE(FailsCheck([ifmt] { Format(ifmt, "x"); }, sCheck)) << ifmt;
    for (uint16_t ifmt : {5, 8, 23, 26, 41, 44, 63, 66, 164, 382, 383, 392})
        EXPECT_NO_THROW(Format(ifmt, "x")) << ifmt;
    EXPECT_TRUE(FailsCheck([] { ReadFromBytes<Format>(BiffRecord::TYPE_FONT, Hex("A4 00")); },
                           "m_header.nType == BiffRecord::TYPE_FORMAT"));
}

// Index, length and flag byte take 5 bytes, so 8219 characters make exactly 8224. One more still
// constructs, and the failure comes only when the record is written.
TEST(Format, TextsTooLongForOneRecordFailTheWriteSizeCheck)
{
    Format longest(164, std::string(8219, 'x'));
    EXPECT_EQ(TestSupport::WrittenBytes(longest).size(), 4u + 8224);
    Format tooLong(164, std::string(8220, 'x'));
    EXPECT_TRUE(
        FailsCheck([&tooLong] { TestSupport::WrittenBytes(tooLong); }, "m_header.nSize <= MAX_DATA_SIZE"));
}

TEST(XFExt, WritesTextAndFillColourEntries)
{
    const Color fill(1, 2, 3);
    XFExt record(16, &fill, nullptr);
    // The XF index stands at byte 14 and the entry count at byte 18. Each entry has a 16-bit kind,
    // 0D for text and 04 for fill, then its size of 0x14 = 20 bytes and a colour type. A colour
    // passed as null is still written, with type 0, and reads back as null. Type 2 is followed by
    // red, green, blue and FF.
    EXPECT_EQ(DataOf(record), Hex("7D 08 00 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00 02 00"
                                  "0D 00 14 00 00 00 00 00 00 00 00 00 5F 2D 3B 5F 2D 2A 20 22"
                                  "04 00 14 00 02 00 00 00 01 02 03 FF 2D 40 5F 08 00 14 00 02"));
    std::unique_ptr<XFExt> pRead = WriteAndReadBack<XFExt>(record);
    EXPECT_EQ(pRead->GetXfIndex(), 16);
    EXPECT_EQ(pRead->GetTextColour(), nullptr);
    const Color* pFill = pRead->GetFillColour();
    ASSERT_NE(pFill, nullptr);
    EXPECT_TRUE(pFill->Equals(&fill));

    const Color text(200, 100, 50);
    XFExt both(17, nullptr, &text);
    std::unique_ptr<XFExt> pBoth = WriteAndReadBack<XFExt>(both);
    ASSERT_NE(pBoth->GetTextColour(), nullptr);
    EXPECT_TRUE(pBoth->GetTextColour()->Equals(&text));
    EXPECT_EQ(pBoth->GetFillColour(), nullptr);
}

// The reader gets from entry to entry by the stored size, here 6 and then 12 bytes. The theme
// colour has type 3 and gives null. The RGB entry behind it isn't tried, because the first entry
// of a kind decides. In the second record the RGB text colour is the first of its kind and is
// found behind the 6-byte entry.
TEST(XFExt, WalksEntriesBySizeAndStopsAtTheFirstOfItsKind)
{
    // A 6-byte entry of another kind, a theme fill colour, then an RGB fill colour.
    const std::vector<uint8_t> data = Hex("7D 08 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 03 00"
                                          "0E 00 06 00 01 00"
                                          "04 00 0C 00 03 00 00 00 01 00 00 00"
                                          "04 00 0C 00 02 00 00 00 09 08 07 FF");
    std::unique_ptr<XFExt> pRecord = ReadFromBytes<XFExt>(BiffRecord::TYPE_XF_EXT, data);
    EXPECT_EQ(pRecord->GetFillColour(), nullptr);
    EXPECT_EQ(pRecord->GetTextColour(), nullptr);

    const std::vector<uint8_t> rgbSecond = Hex("7D 08 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 02 00"
                                               "0E 00 06 00 01 00"
                                               "0D 00 0C 00 02 00 00 00 09 08 07 FF");
    std::unique_ptr<XFExt> pRgbSecond = ReadFromBytes<XFExt>(BiffRecord::TYPE_XF_EXT, rgbSecond);
    const Color* pText = pRgbSecond->GetTextColour();
    ASSERT_NE(pText, nullptr);
    const Color expected(9, 8, 7);
    EXPECT_TRUE(pText->Equals(&expected));
}

TEST(XFExt, RefusesEntriesRunningPastTheData)
{
    // Everything before the 16-bit entry count, which each case adds itself.
    const std::string sHeader = "7D 08 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 ";
    const std::string damaged[] = {
        "7D 08 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 02",  // cut inside the header
        sHeader + "01 00",                                           // one entry promised, none there
        sHeader + "01 00 04 00 14 00 02 00 00 00 01 02 03 FF",       // entry shorter than its cb
        sHeader + "01 00 04 00 08 00 02 00 00 00",                   // colour entry too small for its colour
        sHeader + "02 00 0E 00 00 00 04 00 04 00",                   // cb 0 would never advance
        sHeader + "FF FF 0E 00 04 00",                               // far more entries than bytes
    };
    for (const std::string& sData : damaged)
        EXPECT_THROW(ReadFromBytes<XFExt>(BiffRecord::TYPE_XF_EXT, Hex(sData)), std::runtime_error) << sData;
    // A header with no entries is complete, which shows that the cases above fail because of their
    // entries. With another record type the same bytes fail the type check.
    EXPECT_NO_THROW(ReadFromBytes<XFExt>(BiffRecord::TYPE_XF_EXT, Hex(sHeader + "00 00")));
    EXPECT_TRUE(
        FailsCheck([&sHeader] { ReadFromBytes<XFExt>(BiffRecord::TYPE_XF_CRC, Hex(sHeader + "00 00")); },
                   "m_header.nType == BiffRecord::TYPE_XF_EXT"));
}

TEST(PaletteRecord, ReadsColoursBelowItsCount)
{
    std::unique_ptr<BiffRecord> pPalette =
        ReadFromBytes<BiffRecord>(BiffRecord::TYPE_PALETTE, PaletteData(56));
    // The four bytes are read low byte first, with red lowest: 00 64 07 00 gives 0x00076400.
    // Colour 55 has 0x37 for red and 155 = 0x9B for green.
    EXPECT_EQ(PaletteRecord::GetColour(pPalette.get(), 0), 0x00076400u);
    EXPECT_EQ(PaletteRecord::GetColour(pPalette.get(), 55), 0x00079B37u);
    EXPECT_TRUE(
        FailsCheck([&pPalette] { PaletteRecord::GetColour(pPalette.get(), 56); }, "nIndex < nNumColor"));

    // A count promising more colours than the data holds.
    std::vector<uint8_t> truncated = PaletteData(3);
    // The count now says 4 while the data ends after 2 + 3 x 4 = 14 bytes. Index 3 therefore
    // passes the count check and fails on the data, with an exception instead of a failed check.
    truncated[0] = 4;
    std::unique_ptr<BiffRecord> pTruncated = ReadFromBytes<BiffRecord>(BiffRecord::TYPE_PALETTE, truncated);
    EXPECT_NO_THROW(PaletteRecord::GetColour(pTruncated.get(), 2));
    EXPECT_THROW(PaletteRecord::GetColour(pTruncated.get(), 3), std::runtime_error);
    std::unique_ptr<BiffRecord> pEmpty = ReadFromBytes<BiffRecord>(BiffRecord::TYPE_PALETTE, {});
    EXPECT_THROW(PaletteRecord::GetColour(pEmpty.get(), 0), std::runtime_error);
}

// Indexes 0 to 7 are the basic colours, and 8 to 63 come from the palette record or, with none
// given, from the default palette. The record's first colour belongs to index 8, so index 10 reads
// entry 2, which is (2, 102, 7). From 64 on nothing is found, with or without a record.
TEST(PaletteRecord, LooksUpColourIndexes)
{
    std::unique_ptr<BiffRecord> pPalette =
        ReadFromBytes<BiffRecord>(BiffRecord::TYPE_PALETTE, PaletteData(4));
    struct Case {
        const BiffRecord* pPalette;
        uint16_t nColourIndex;
        bool bFound;
        Color expected;
    } cases[] = {
        {nullptr, 2, true, Color(255, 0, 0)},
        {pPalette.get(), 2, true, Color(255, 0, 0)},  // basic colours never come from the palette
        {nullptr, 10, true, Color(255, 0, 0)},
        {nullptr, 8, true, Color(0, 0, 0)},
        {nullptr, 63, true, Color(51, 51, 51)},
        {pPalette.get(), 10, true, Color(2, 102, 7)},
        {nullptr, 64, false, Color(0, 0, 0)},
        {pPalette.get(), 64, false, Color(0, 0, 0)},
        {pPalette.get(), 81, false, Color(0, 0, 0)},
        {pPalette.get(), 254, false, Color(0, 0, 0)},
        {pPalette.get(), 0x7FFF, false, Color(0, 0, 0)},
    };
    for (const Case& c : cases) {
        // None of the expected colours is (1, 1, 1), so a lookup that reports success without
        // setting the colour shows.
        Color colour(1, 1, 1);
        EXPECT_EQ(PaletteRecord::LookUpColour(c.pPalette, c.nColourIndex, &colour), c.bFound)
            << c.nColourIndex;
        // For an index that isn't found, expected is a mere filler.
        if (c.bFound) {
            EXPECT_TRUE(colour.Equals(&c.expected)) << c.nColourIndex;
        }
    }
    // Palette indexes beyond the record's count still fail its check.
    Color colour(0, 0, 0);
    // Index 12 means entry 4, one past the four colours of this palette. It does not fall back to
    // the default palette.
    EXPECT_TRUE(
        FailsCheck([&] { PaletteRecord::LookUpColour(pPalette.get(), 12, &colour); }, "nIndex < nNumColor"));
}

// Takes the same indexes as LookUpColour, the basic colours included, so 63 is the last one and 64
// throws.
TEST(DefaultPalette, HoldsTheBasicColoursAndTheDefaultPalette)
{
    EXPECT_TRUE(DefaultPalette::GetColour(1).Equals(std::make_unique<Color>(255, 255, 255).get()));
    EXPECT_TRUE(DefaultPalette::GetColour(7).Equals(std::make_unique<Color>(0, 255, 255).get()));
    EXPECT_TRUE(DefaultPalette::GetColour(30).Equals(std::make_unique<Color>(0, 102, 204).get()));
    EXPECT_TRUE(DefaultPalette::GetColour(55).Equals(std::make_unique<Color>(150, 150, 150).get()));
    EXPECT_THROW(DefaultPalette::GetColour(64), std::runtime_error);
}

TEST(StyleRecords, AccessorsOfDamagedRecordsStayInsideTheirDataWhenChecksCarryOn)
{
    // It has to outlive all the records below, since a check may fail while a record is read or
    // later in an accessor.
    TestSupport::CarryOnAfterFailedChecks carryOn;
    // A FONT whose name runs past its data, an XF and an XFCRC cut short, an
    // XFEXT whose entry runs past its data and a PALETTE promising 9 colours.
    std::unique_ptr<Font> pFont =
        ReadFromBytes<Font>(BiffRecord::TYPE_FONT, Hex("DC 00 02 00 FF 7F BC 02 00 00 01 02 00 B5 09 01 41"));
    // The fields before the name are whole and read as usual. The name claims 9 characters with
    // one byte left, and GetName still returns that length.
    EXPECT_EQ(pFont->GetSize(), 14);
    EXPECT_TRUE(pFont->GetItalic());
    EXPECT_EQ(pFont->GetName().size(), 9u);
    std::unique_ptr<XF> pXF =
        ReadFromBytes<XF>(BiffRecord::TYPE_XF, Hex("05 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 06"));
    // 18 bytes are there. The XFExt flag lies in the last of them and is read, while the
    // background colour lies behind the cut and gives 0.
    EXPECT_EQ(pXF->GetFontIndex(), 5);
    EXPECT_EQ(pXF->GetBackgroundColourIndex(), 0);
    EXPECT_TRUE(pXF->GetHasXFExt());
    std::unique_ptr<XFCRC> pXFCRC = ReadFromBytes<XFCRC>(BiffRecord::TYPE_XF_CRC, Hex("7C 08 00 00"));
    EXPECT_FALSE(pXFCRC->IsValid({pXF.get()}));
    std::unique_ptr<XFExt> pXFExt = ReadFromBytes<XFExt>(
        BiffRecord::TYPE_XF_EXT,
        Hex("7D 08 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 01 00 04 00 14 00 02 00"));
    // The entry claims 20 bytes and has 6, so it gives no colour. The XF index in front of it
    // stays readable.
    EXPECT_EQ(pXFExt->GetFillColour(), nullptr);
    EXPECT_EQ(pXFExt->GetXfIndex(), 5);
    std::vector<uint8_t> palette = PaletteData(8);
    // Index 8 is below the claimed count of 9 but has no bytes, and with checks carried on the
    // result is 0.
    palette[0] = 9;
    std::unique_ptr<BiffRecord> pPalette = ReadFromBytes<BiffRecord>(BiffRecord::TYPE_PALETTE, palette);
    EXPECT_EQ(PaletteRecord::GetColour(pPalette.get(), 8), 0u);
    // The number is left open; what counts is that checks did fail, so the values above really
    // came from damaged reads.
    EXPECT_LT(0, carryOn.GetFailedChecks());
}
