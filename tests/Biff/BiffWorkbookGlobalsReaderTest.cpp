/*
 * Feeds hand-made record bytes to BiffWorkbookGlobals and checks the styles, shared strings,
 * ranges, pictures and sheet entries it gathers from them. A helper puts the records between a BOF
 * record and an EOF record and reads them in one go, and the tests then question the finished
 * object. Repeated records are treated by kind: strings add up, while a later range table or
 * drawing group replaces the earlier one. A last test looks at SupBookRecord alone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/SupBookRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/RecordStream.h"
#include "Biff/StyleRecordBytes.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/WorkbookGlobals.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// The globals substream whose records (behind its BOF) are these bytes.
std::unique_ptr<BiffWorkbookGlobals> ReadGlobals(const std::vector<uint8_t>& records)
{
    RecordStream stream(Concat({records, RecordBytes(BiffRecord::TYPE_EOF, {})}));
    auto pMemory = std::make_unique<RecordMemory>();
    OwnedRecord<BofRecord> pBofRecord = pMemory->Make<BofRecord>(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS);
    // The stream ends with this function, so everything the tests ask for later has to be read by
    // the constructor.
    return std::make_unique<BiffWorkbookGlobals>(OpenedSubstream{std::move(pMemory), std::move(pBofRecord)},
                                                 stream.Get());
}

}  // namespace

TEST(BiffWorkbookGlobalsReader, CellXfsFromFifteenOnMakeTheStyles)
{
    // Cell formats start at XF 15. With 15 or fewer XF records there is still one style, with the
    // font Arial; the sixteenth record takes its place, and the seventeenth adds a second style.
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
        // The first fifteen use font F0 and the others F1, so finding F1 in style 0 proves that it
        // came from XF 15.
        for (int i = 0; i < c.nNumXf; ++i)
            bytes = Concat({bytes, RecordBytes(XF(i < 15 ? 0 : 1, NO_FILL, false))});
        const std::unique_ptr<BiffWorkbookGlobals> pGlobals = ReadGlobals(bytes);
        EXPECT_EQ(pGlobals->GetNumStyle(), c.nNumStyle);
        EXPECT_STREQ(pGlobals->GetStyleByIndex(0)->GetFont(), c.szFirstFont);
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(15), pGlobals->GetStyleByIndex(0));
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(14), nullptr);
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(0), nullptr);
        // One past the last style: two styles belong to XF 15 and 16, and 17 finds nothing.
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(static_cast<uint16_t>(15 + c.nNumStyle)), nullptr);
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
    // Alpha gets no position, so its entry is expected to hold 0.
    b.SetStreamPosition(0x12345678);
    SheetRecord a("Alpha");
    // lbPlyPos 0x0100, hsState 0, dt 2 (a chart sheet), "Chart" in 8-bit characters.
    const std::vector<uint8_t> chartSheet =
        RecordBytes(0x0085, Hex("00 01 00 00 00 02 05 00 43 68 61 72 74"));
    const std::unique_ptr<BiffWorkbookGlobals> pGlobals =
        ReadGlobals(Concat({RecordBytes(b), chartSheet, RecordBytes(a), RecordBytes(oneGroup),
                            RecordBytes(first), RecordBytes(twoGroup), RecordBytes(oldExternSheet),
                            RecordBytes(second), RecordBytes(newExternSheet)}));
    // Both string tables count: two strings and then one, so "three" has index 2. Of the two range
    // tables only the later remains.
    ASSERT_EQ(pGlobals->GetNumSharedString(), 3u);
    EXPECT_STREQ(pGlobals->GetSharedStringByIndex(2), "three");
    ASSERT_EQ(pGlobals->GetNumWorksheetRange(), 1u);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nFirstWorksheet, 2);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nLastWorksheet, 3);
    ASSERT_NE(pGlobals->GetBStoreContainerRecord(), nullptr);
    // The later group has two pictures; 1 would mean the earlier was kept, 3 that they were
    // joined.
    EXPECT_EQ(pGlobals->GetBStoreContainerRecord()->GetNumOfficeArtRecord(), 2);
    const std::vector<BoundSheet>& boundSheets = pGlobals->GetBoundSheets();
    ASSERT_EQ(boundSheets.size(), 3u);
    // The entries keep the order of the stream, unsorted by name or position, and the chart sheet
    // keeps its place among them.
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
    // Style 0 belongs to FIRST_CELL_XF_INDEX, so the last style sits MAX_NUM_STYLE - 1 further on;
    // the two cell formats behind it have none.
    const uint32_t nLastXfIndex = WorkbookGlobals::FIRST_CELL_XF_INDEX + WorkbookGlobals::MAX_NUM_STYLE - 1;
    EXPECT_EQ(pGlobals->GetStyleByXfIndex(static_cast<uint16_t>(nLastXfIndex)),
              pGlobals->GetStyleByIndex(static_cast<uint16_t>(WorkbookGlobals::MAX_NUM_STYLE - 1)));
    // An index has 16 bits: adding 1 to 0xFFFF would wrap to 0, which has no style for another
    // reason, and the test would prove nothing.
    if (nLastXfIndex < 0xFFFF) {
        EXPECT_EQ(pGlobals->GetStyleByXfIndex(static_cast<uint16_t>(nLastXfIndex + 1)), nullptr);
    }
}

TEST(SupBookRecord, TellsThisWorkbookFromOthers)
{
    // The first word is a sheet count and the second either a marker or the length of a name: 01
    // 04 is 0x0401, this workbook, 01 3A is another marker and 03 00 starts the name ABC. Data too
    // short to hold the second word counts as not internal instead of failing.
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
