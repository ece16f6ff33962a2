/*
 * Builds small globals substreams in memory, runs them through StyleReader and checks the style
 * that comes out. Each test starts from the shared fonts and fifteen XF records, appends its own
 * font, palette or extension records and one more XF, and looks at style 0, which is made from
 * that last XF. Fonts, fills and palettes refer to each other by index, so the position of a
 * record in the bytes matters as much as its content.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "Biff/RecordMemory.h"
#include "Biff/RecordStream.h"
#include "Biff/StyleReader.h"
#include "Biff/StyleRecordBytes.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Color.h"
#include "model/Style.h"
#include "model/WorkbookGlobals.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// The styles that the reader makes of these records, read one by one as a
// globals substream's list holds them.
std::unique_ptr<WorkbookGlobals> ReadStyles(const std::vector<uint8_t>& records)
{
    auto pGlobals = std::make_unique<WorkbookGlobals>();
    RecordMemory memory;
    // Holds every record until the styles are built. It is declared after the memory the records
    // are created with, so they are destroyed before it.
    std::vector<OwnedRecord<BiffRecord>> recordVector;
    RecordStream stream(records);
    StyleReader reader(pGlobals.get());
    while (GetStreamBytesLeft(stream.Get()) > 0) {
        recordVector.push_back(BiffRecord::CreateFromStream(stream.Get(), memory));
        reader.ReadRecord(recordVector.back().get());
    }
    // Comes after the whole list because a record can depend on a later one, as a font colour does
    // on a PALETTE that follows it.
    reader.BuildStyles();
    return pGlobals;
}

}  // namespace

// The shared fonts are five records, F0 to F3 and F5. Index 5 means the fifth record since 4 is
// skipped, and 4 itself also gives F5. Index 6 would need a sixth record, so it falls back to the
// default font, as 0xFFFF does.
TEST(StyleReader, FontIndexFourNamesNoRecord)
{
    struct Case {
        uint16_t nFontIndex;
        const char* szFont;
    } cases[] = {{0, "F0"}, {3, "F3"}, {4, "F5"}, {5, "F5"}, {6, "Arial"}, {0xFFFF, "Arial"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFontIndex);
        const std::unique_ptr<WorkbookGlobals> pGlobals =
            ReadStyles(Concat({FontsAndStyleXfs(), XfBytes(c.nFontIndex)}));
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_STREQ(pStyle->GetFont(), c.szFont);
        // A missing font keeps the default size too.
        if (std::string(c.szFont) == "Arial") {
            EXPECT_EQ(pStyle->GetSize(), 14);
        }
    }
}

TEST(StyleReader, FontFieldsAndSaturatedHeights)
{
    struct Case {
        uint16_t dyHeight;
        // Twips become pixels by dividing by 15, held between 10 and 96: 300 gives 20, while 150
        // and 1440 land exactly on the limits. 4095 gives 273, which would be 17 if cut to eight
        // bits before the limit was applied.
        uint8_t nSize;
    } cases[] = {{300, 20}, {0, 10}, {150, 10}, {1440, 96}, {4095, 96}, {0xFFFF, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dyHeight);
        std::vector<uint8_t> bytes = FontsAndStyleXfs();
        Font font("Big", c.dyHeight, AUTOMATIC_COLOUR, true, true, Style::UNDERLINE_DOUBLE_ACCOUNTING, false,
                  0);
        // The added font is the sixth record, which makes it index 6.
        bytes = Concat({bytes, RecordBytes(font), XfBytes(6)});
        const std::unique_ptr<WorkbookGlobals> pGlobals = ReadStyles(bytes);
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_EQ(pStyle->GetSize(), c.nSize);
        EXPECT_TRUE(pStyle->GetBold());
        EXPECT_TRUE(pStyle->GetItalic());
        EXPECT_EQ(pStyle->GetUnderline(), Style::UNDERLINE_DOUBLE_ACCOUNTING);
    }
}

TEST(StyleReader, ColourIndexes)
{
    // PALETTE: ccv 3, entries 8, 9 and 10.
    const std::vector<uint8_t> palette =
        RecordBytes(BiffRecord::TYPE_PALETTE, Hex("03 00 01 02 03 00 04 05 06 00 07 08 09 00"));
    // Indexes below 8 are fixed, so 2 stays red with a PALETTE present. From 8 on the PALETTE
    // replaces the defaults: 10 is its third entry, 7,8,9, and red without it. Indexes that name
    // no colour give none.
    struct Case {
        uint16_t nColourIndex;
        bool bPalette;
        const char* szColour;
    } cases[] = {
        {AUTOMATIC_COLOUR, false, "none"},
        {254, false, "none"},
        {2, false, "255,0,0"},
        {2, true, "255,0,0"},
        {10, false, "255,0,0"},
        {10, true, "7,8,9"},
        {8, true, "1,2,3"},
        {63, false, "51,51,51"},
        {64, false, "none"},
        {64, true, "none"},
        {81, false, "none"},
        {0x1234, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nColourIndex) + (c.bPalette ? " with PALETTE" : ""));
        std::vector<uint8_t> bytes = Concat({FontsAndStyleXfs(), FontBytes("Coloured", 200, c.nColourIndex)});
        if (c.bPalette)
            bytes = Concat({bytes, palette});
        // A solid fill of the same index, where the 7-bit field holds it.
        bytes = Concat({bytes, XfBytes(6, c.nColourIndex < 0x80 ? c.nColourIndex : -1)});
        // An index of 0x80 or more passes -1 above, which writes an XF without a fill.
        const std::unique_ptr<WorkbookGlobals> pGlobals = ReadStyles(bytes);
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_EQ(ColourText(pStyle->GetColor()), c.szColour);
        // 64 does fit the fill's field, but as a fill colour it has to leave the style with no
        // background at all.
        if (c.nColourIndex < 0x80 && c.nColourIndex != 64)
            EXPECT_EQ(ColourText(pStyle->GetBackgroundColor()), c.szColour);
        else
            EXPECT_EQ(pStyle->GetBackgroundColor(), nullptr);
    }
}

// Index 8 is the first palette entry. The font is read while only the first PALETTE is known and
// the XF after both, yet both must show the last one's 4,5,6, so colours can't be settled as each
// record arrives.
TEST(StyleReader, TheLastPaletteCounts)
{
    const std::vector<uint8_t> first = RecordBytes(BiffRecord::TYPE_PALETTE, Hex("01 00 01 02 03 00"));
    const std::vector<uint8_t> last = RecordBytes(BiffRecord::TYPE_PALETTE, Hex("01 00 04 05 06 00"));
    const std::unique_ptr<WorkbookGlobals> pGlobals =
        ReadStyles(Concat({first, FontsAndStyleXfs(), FontBytes("Coloured", 200, 8), last, XfBytes(6, 8)}));
    EXPECT_EQ(ColourText(pGlobals->GetStyleByIndex(0)->GetColor()), "4,5,6");
    EXPECT_EQ(ColourText(pGlobals->GetStyleByIndex(0)->GetBackgroundColor()), "4,5,6");
}

// The font's index 10 and the fill's 12 give red and blue from the default palette, the result
// whenever the extension is ignored. Its colours need both a matching XFCRC and the XF's own flag.
TEST(StyleReader, XfExtColoursCountOnlyBehindAMatchingXfCrc)
{
    const Color text(10, 20, 30);
    const Color fill(40, 50, 60);
    const Color later(1, 1, 1);
    enum CrcKind { NO_CRC, MATCHING, WRONG_COUNT, WRONG_CHECKSUM };
    struct Case {
        CrcKind eCrc;
        bool bHasXfExt;
        const char* szText;
        const char* szFill;
    } cases[] = {
        {MATCHING, true, "10,20,30", "40,50,60"},     {MATCHING, false, "255,0,0", "0,0,255"},
        {NO_CRC, true, "255,0,0", "0,0,255"},         {WRONG_COUNT, true, "255,0,0", "0,0,255"},
        {WRONG_CHECKSUM, true, "255,0,0", "0,0,255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.eCrc) + (c.bHasXfExt ? " fHasXFExt" : ""));
        std::vector<uint8_t> bytes =
            Concat({FontsAndStyleXfs(), FontBytes("Coloured", 200, 10), XfBytes(6, 12, c.bHasXfExt)});
        // The checksum covers the XF records as read.
        std::vector<std::unique_ptr<XF>> xfs;
        // Plain pointers for the XFCRC constructor; the objects stay owned by xfs and don't move
        // when that vector grows.
        std::vector<XF*> crcXfs;
        {
            RecordStream all(bytes);
            while (GetStreamBytesLeft(all.Get()) > 0) {
                const BiffRecordHeader header = BiffRecordHeader::Read(all.Get());
                if (header.nType == BiffRecord::TYPE_XF) {
                    xfs.push_back(std::make_unique<XF>(header, all.Get()));
                    crcXfs.push_back(xfs.back().get());
                } else {
                    // Constructed only to move the stream past the record's body to the next
                    // header.
                    BiffRecord skipped(header, all.Get());
                }
            }
        }
        // Leaves the XFCRC describing 15 XF records where the stream has 16.
        if (c.eCrc == WRONG_COUNT)
            crcXfs.pop_back();
        XFCRC crc(crcXfs);
        // Offset 16 holds the checksum, after the 12-byte header, two reserved bytes and the
        // count. Flipping one bit leaves the count right, so only the checksum can reject it.
        if (c.eCrc == WRONG_CHECKSUM)
            crc.GetMutableDataView().SetUint32(16, crc.GetDataView().GetUint32(16) ^ 1);
        if (c.eCrc != NO_CRC)
            bytes = Concat({bytes, RecordBytes(crc)});
        // Both extend XF 15, the one added after the fifteen shared ones. The first wins: 1,1,1
        // would show up if the second replaced it.
        XFExt first(15, &fill, &text);
        XFExt second(15, &later, &later);
        bytes = Concat({bytes, RecordBytes(first), RecordBytes(second)});
        const std::unique_ptr<WorkbookGlobals> pGlobals = ReadStyles(bytes);
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_EQ(ColourText(pStyle->GetColor()), c.szText);
        EXPECT_EQ(ColourText(pStyle->GetBackgroundColor()), c.szFill);
    }
}
