#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/RecordStream.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Color.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/WorkbookGlobals.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

const uint16_t AUTOMATIC = 0x7FFF;
const uint16_t NO_FILL = 64;

// The globals substream whose records (behind its BOF) are these bytes.
std::unique_ptr<BiffWorkbookGlobals> ReadGlobals(const std::vector<uint8_t>& records)
{
    RecordStream stream(Concat({records, RecordBytes(BiffRecord::TYPE_EOF, {})}));
    auto pMemory = std::make_unique<RecordMemory>();
    OwnedRecord<BofRecord> pBofRecord = pMemory->Make<BofRecord>(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS);
    return std::make_unique<BiffWorkbookGlobals>(OpenedSubstream{std::move(pMemory), std::move(pBofRecord)},
                                                 stream.Get());
}

std::vector<uint8_t> FontBytes(const std::string& sName, uint16_t dyHeight = 200,
                               uint16_t nColourIndex = AUTOMATIC)
{
    Font font(sName, dyHeight, AUTOMATIC, false, false, 0, false, 0);
    // The writer takes only the colours it writes; files hold any index.
    font.GetMutableDataView().SetUint16(4, nColourIndex);
    return RecordBytes(font);
}

// An XF naming the file's font index ifnt, with a solid fill of colour index
// nFill (none when negative).
std::vector<uint8_t> XfBytes(uint16_t ifnt, int nFill = -1, bool bHasXfExt = false)
{
    XF xf(ifnt, 0, false, 0, false, false, false, false, false, false, 0, 0, 0, 0, 0, 0, 0, 0, bHasXfExt,
          nFill < 0 ? 0 : 1, nFill < 0 ? 64 : static_cast<uint8_t>(nFill), 65);
    return RecordBytes(xf);
}

// Five fonts (the file's indexes 0-3 and 5) and 15 style XFs naming font 0.
std::vector<uint8_t> FontsAndStyleXfs()
{
    std::vector<uint8_t> bytes;
    for (const char* szName : {"F0", "F1", "F2", "F3", "F5"})
        bytes = Concat({bytes, FontBytes(szName)});
    for (int i = 0; i < 15; ++i)
        bytes = Concat({bytes, RecordBytes(XF(0, NO_FILL, false))});
    return bytes;
}

}  // namespace

TEST(BiffWorkbookGlobalsReader, CellXfsFromFifteenOnMakeTheStyles)
{
    struct Case {
        int nNumXf;
        uint16_t nNumStyle;
        const char* szFirstFont;
    } cases[] = {{0, 1, "Arial"}, {15, 1, "Arial"}, {16, 1, "F1"}, {17, 2, "F1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nNumXf);
        std::vector<uint8_t> bytes;
        for (const char* szName : {"F0", "F1"})
            bytes = Concat({bytes, FontBytes(szName)});
        for (int i = 0; i < c.nNumXf; ++i)
            bytes = Concat({bytes, RecordBytes(XF(i < 15 ? 0 : 1, NO_FILL, false))});
        const std::unique_ptr<BiffWorkbookGlobals> pGlobals = ReadGlobals(bytes);
        EXPECT_EQ(pGlobals->GetNumStyle(), c.nNumStyle);
        EXPECT_STREQ(pGlobals->GetStyleByIndex(0)->GetFont(), c.szFirstFont);
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(15), pGlobals->GetStyleByIndex(0));
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(14), nullptr);
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(0), nullptr);
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(static_cast<uint16_t>(15 + c.nNumStyle)), nullptr);
    }
}

TEST(BiffWorkbookGlobalsReader, FontIndexFourNamesNoRecord)
{
    struct Case {
        uint16_t nFontIndex;
        const char* szFont;
    } cases[] = {{0, "F0"}, {3, "F3"}, {4, "F5"}, {5, "F5"}, {6, "Arial"}, {0xFFFF, "Arial"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFontIndex);
        const std::unique_ptr<BiffWorkbookGlobals> pGlobals =
            ReadGlobals(Concat({FontsAndStyleXfs(), XfBytes(c.nFontIndex)}));
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_STREQ(pStyle->GetFont(), c.szFont);
        // A missing font keeps the default size too.
        if (std::string(c.szFont) == "Arial") {
            EXPECT_EQ(pStyle->GetSize(), 14);
        }
    }
}

TEST(BiffWorkbookGlobalsReader, FontFieldsAndSaturatedHeights)
{
    struct Case {
        uint16_t dyHeight;
        uint8_t nSize;
    } cases[] = {{300, 20}, {0, 10}, {150, 10}, {1440, 96}, {4095, 96}, {0xFFFF, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dyHeight);
        std::vector<uint8_t> bytes = FontsAndStyleXfs();
        Font font("Big", c.dyHeight, AUTOMATIC, true, true, Style::UNDERLINE_DOUBLE_ACCOUNTING, false, 0);
        bytes = Concat({bytes, RecordBytes(font), XfBytes(6)});
        const std::unique_ptr<BiffWorkbookGlobals> pGlobals = ReadGlobals(bytes);
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_EQ(pStyle->GetSize(), c.nSize);
        EXPECT_TRUE(pStyle->GetBold());
        EXPECT_TRUE(pStyle->GetItalic());
        EXPECT_EQ(pStyle->GetUnderline(), Style::UNDERLINE_DOUBLE_ACCOUNTING);
    }
}

TEST(BiffWorkbookGlobalsReader, ColourIndexes)
{
    // PALETTE: ccv 3, entries 8, 9 and 10.
    const std::vector<uint8_t> palette =
        RecordBytes(BiffRecord::TYPE_PALETTE, Hex("03 00 01 02 03 00 04 05 06 00 07 08 09 00"));
    struct Case {
        uint16_t nColourIndex;
        bool bPalette;
        const char* szColour;
    } cases[] = {
        {AUTOMATIC, false, "none"}, {254, false, "none"}, {2, false, "255,0,0"}, {2, true, "255,0,0"},
        {10, false, "255,0,0"},     {10, true, "7,8,9"},  {8, true, "1,2,3"},    {63, false, "51,51,51"},
        {64, false, "none"},        {64, true, "none"},   {81, false, "none"},   {0x1234, true, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nColourIndex) + (c.bPalette ? " with PALETTE" : ""));
        std::vector<uint8_t> bytes = Concat({FontsAndStyleXfs(), FontBytes("Coloured", 200, c.nColourIndex)});
        if (c.bPalette)
            bytes = Concat({bytes, palette});
        // A solid fill of the same index, where the 7-bit field holds it.
        bytes = Concat({bytes, XfBytes(6, c.nColourIndex < 0x80 ? c.nColourIndex : -1)});
        const std::unique_ptr<BiffWorkbookGlobals> pGlobals = ReadGlobals(bytes);
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_EQ(ColourText(pStyle->GetColor()), c.szColour);
        if (c.nColourIndex < 0x80 && c.nColourIndex != 64)
            EXPECT_EQ(ColourText(pStyle->GetBackgroundColor()), c.szColour);
        else
            EXPECT_EQ(pStyle->GetBackgroundColor(), nullptr);
    }
}

TEST(BiffWorkbookGlobalsReader, TheLastPaletteCounts)
{
    const std::vector<uint8_t> first = RecordBytes(BiffRecord::TYPE_PALETTE, Hex("01 00 01 02 03 00"));
    const std::vector<uint8_t> last = RecordBytes(BiffRecord::TYPE_PALETTE, Hex("01 00 04 05 06 00"));
    const std::unique_ptr<BiffWorkbookGlobals> pGlobals =
        ReadGlobals(Concat({first, FontsAndStyleXfs(), FontBytes("Coloured", 200, 8), last, XfBytes(6, 8)}));
    EXPECT_EQ(ColourText(pGlobals->GetStyleByIndex(0)->GetColor()), "4,5,6");
    EXPECT_EQ(ColourText(pGlobals->GetStyleByIndex(0)->GetBackgroundColor()), "4,5,6");
}

TEST(BiffWorkbookGlobalsReader, XfExtColoursCountOnlyBehindAMatchingXfCrc)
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
        std::vector<XF*> crcXfs;
        {
            RecordStream all(bytes);
            while (GetStreamBytesLeft(all.Get()) > 0) {
                const BiffRecordHeader header = BiffRecordHeader::Read(all.Get());
                if (header.nType == BiffRecord::TYPE_XF) {
                    xfs.push_back(std::make_unique<XF>(header, all.Get()));
                    crcXfs.push_back(xfs.back().get());
                } else {
                    BiffRecord skipped(header, all.Get());
                }
            }
        }
        if (c.eCrc == WRONG_COUNT)
            crcXfs.pop_back();
        XFCRC crc(crcXfs);
        if (c.eCrc == WRONG_CHECKSUM)
            crc.GetMutableDataView().SetUint32(16, crc.GetDataView().GetUint32(16) ^ 1);
        if (c.eCrc != NO_CRC)
            bytes = Concat({bytes, RecordBytes(crc)});
        XFExt first(15, &fill, &text);
        XFExt second(15, &later, &later);
        bytes = Concat({bytes, RecordBytes(first), RecordBytes(second)});
        const std::unique_ptr<BiffWorkbookGlobals> pGlobals = ReadGlobals(bytes);
        const Style* pStyle = pGlobals->GetStyleByIndex(0);
        EXPECT_EQ(ColourText(pStyle->GetColor()), c.szText);
        EXPECT_EQ(ColourText(pStyle->GetBackgroundColor()), c.szFill);
    }
}

TEST(BiffWorkbookGlobalsReader, StringsNamesRangesAndTheLastDrawingGroup)
{
    // Drawing groups that follow each other read as one; the SST between keeps them apart.
    SstRecord first({"one", "two"});
    SstRecord second({"three"});
    const std::vector<WorksheetRange> oldRanges = {{0, 0}, {1, 1}};
    const std::vector<WorksheetRange> newRanges = {{2, 3}};
    ExternSheetRecord oldExternSheet(&oldRanges);
    ExternSheetRecord newExternSheet(&newRanges);
    WorkbookGlobals onePicture;
    const uint8_t bytes[] = {1, 2, 3, 4};
    onePicture.AddPicture(Picture::FORMAT_PNG, bytes, sizeof(bytes));
    WorkbookGlobals twoPictures;
    twoPictures.AddPicture(Picture::FORMAT_PNG, bytes, sizeof(bytes));
    twoPictures.AddPicture(Picture::FORMAT_JPEG, bytes, 2);
    MsoDrawingGroupRecord oneGroup(&onePicture);
    MsoDrawingGroupRecord twoGroup(&twoPictures);
    SheetRecord b("Beta");
    b.SetStreamPosition(0x12345678);
    SheetRecord a("Alpha");
    // lbPlyPos 0x0100, hsState 0, dt 2 (a chart sheet), "Chart" in 8-bit characters.
    const std::vector<uint8_t> chartSheet =
        RecordBytes(0x0085, Hex("00 01 00 00 00 02 05 00 43 68 61 72 74"));
    const std::unique_ptr<BiffWorkbookGlobals> pGlobals =
        ReadGlobals(Concat({RecordBytes(b), chartSheet, RecordBytes(a), RecordBytes(oneGroup),
                            RecordBytes(first), RecordBytes(twoGroup), RecordBytes(oldExternSheet),
                            RecordBytes(second), RecordBytes(newExternSheet)}));
    ASSERT_EQ(pGlobals->GetNumSharedString(), 3u);
    EXPECT_STREQ(pGlobals->GetSharedStringByIndex(2), "three");
    ASSERT_EQ(pGlobals->GetNumWorksheetRange(), 1u);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nFirstWorksheet, 2);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nLastWorksheet, 3);
    ASSERT_NE(pGlobals->GetBStoreContainerRecord(), nullptr);
    EXPECT_EQ(pGlobals->GetBStoreContainerRecord()->GetNumOfficeArtRecord(), 2);
    const std::vector<BoundSheet>& boundSheets = pGlobals->GetBoundSheets();
    ASSERT_EQ(boundSheets.size(), 3u);
    const BoundSheet expected[] = {{0x12345678, 0, "Beta"}, {0x0100, 2, "Chart"}, {0, 0, "Alpha"}};
    for (size_t i = 0; i < boundSheets.size(); ++i) {
        EXPECT_EQ(boundSheets[i].nStreamPosition, expected[i].nStreamPosition) << i;
        EXPECT_EQ(boundSheets[i].nSheetType, expected[i].nSheetType) << i;
        EXPECT_EQ(boundSheets[i].sName, expected[i].sName) << i;
    }
}

TEST(BiffWorkbookGlobalsReader, XfsPastTheStyleTableMakeNoStyle)
{
    std::vector<uint8_t> bytes = FontsAndStyleXfs();
    const std::vector<uint8_t> xf = XfBytes(1);
    const size_t nNumCellXf = WorkbookGlobals::MAX_NUM_STYLE + 2;
    bytes.reserve(bytes.size() + nNumCellXf * xf.size());
    for (size_t i = 0; i < nNumCellXf; ++i)
        bytes.insert(bytes.end(), xf.begin(), xf.end());
    const std::unique_ptr<BiffWorkbookGlobals> pGlobals = ReadGlobals(bytes);
    EXPECT_EQ(pGlobals->GetNumStyle(), WorkbookGlobals::MAX_NUM_STYLE);
    EXPECT_STREQ(
        pGlobals->GetStyleByIndex(static_cast<uint16_t>(WorkbookGlobals::MAX_NUM_STYLE - 1))->GetFont(),
        "F1");
    const uint32_t nLastXfIndex = WorkbookGlobals::FIRST_CELL_XF_INDEX + WorkbookGlobals::MAX_NUM_STYLE - 1;
    EXPECT_EQ(pGlobals->GetStyleByXfIndex(static_cast<uint16_t>(nLastXfIndex)),
              pGlobals->GetStyleByIndex(static_cast<uint16_t>(WorkbookGlobals::MAX_NUM_STYLE - 1)));
    if (nLastXfIndex < 0xFFFF) {
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(static_cast<uint16_t>(nLastXfIndex + 1)), nullptr);
    }
}

TEST(SupBookRecord, TellsThisWorkbookFromOthers)
{
    struct Case {
        const char* szData;
        bool bInternal;
    } cases[] = {{"03 00 01 04", true},
                 {"01 00 01 3A", false},
                 {"01 00 03 00 00 41 42 43", false},
                 {"01 00", false},
                 {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szData);
        EXPECT_EQ(ReadFromBytes<SupBookRecord>(BiffRecord::TYPE_SUP_BOOK, Hex(c.szData))->IsInternal(),
                  c.bInternal);
    }
}
