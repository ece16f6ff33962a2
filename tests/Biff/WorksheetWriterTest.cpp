// The worksheet substream as BiffWorksheet::Write builds it: record order and
// exact bytes for each step, and the picture anchors.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDgContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/SheetAnchor.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/ImageFixtures.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

// Bytes as two-digit hex with single spaces between them and none at either end. Zero bytes give
// an empty string.
std::string HexOf(const uint8_t* pData, size_t nSize)
{
    std::string sHex;
    // Room for the longest piece: a space, two digits and the terminating null.
    char szByte[4];
    for (size_t i = 0; i < nSize; ++i) {
        std::snprintf(szByte, sizeof(szByte), i == 0 ? "%02X" : " %02X", pData[i]);
        sHex += szByte;
    }
    return sHex;
}

// "TYPE DATA" per record, both in hex; the records of fixed content are named
// by their type only.
std::vector<std::string> Describe(const BiffRecordList& list)
{
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < list.GetNumRecord(); ++i) {
        const BiffRecord* pRecord = list.GetRecordByIndex(i);
        char szType[8];
        std::snprintf(szType, sizeof(szType), "%04X", pRecord->GetType());
        std::string sLine = szType;
        const uint16_t nType = pRecord->GetType();
        // A record without data is listed by its type alone, with no space behind it.
        if (nType != BiffRecord::TYPE_BOF && nType != BiffRecord::TYPE_WINDOW2 &&
            nType != BiffRecord::TYPE_SELECTION && pRecord->GetDataSize() > 0)
            sLine += " " + HexOf(pRecord->GetData(), pRecord->GetDataSize());
        lines.push_back(sLine);
    }
    return lines;
}

// Writing also enters strings, pictures and worksheet references into the workbook's globals.
// Several calls on one workbook add to the same tables, so the order of the calls decides the
// indexes found in the records.
std::vector<std::string> WriteWorksheet(Workbook& workbook, uint16_t nIndex = 0)
{
    BiffRecordList list;
    BiffWorksheet::Write(static_cast<BiffWorksheet*>(workbook.GetWorksheetByIndex(nIndex)),
                         workbook.GetWorkbookGlobals(), &list);
    return Describe(list);
}

// The records between DEFCOLWIDTH and WINDOW2, which the cases vary; the
// frame around them is the same for every worksheet.
std::vector<std::string> Body(const std::vector<std::string>& records)
{
    // Two records in front, three behind and at least DIMENSIONS between them make six. EXPECT is
    // used because the ASSERT macros return without a value and do not compile in a function that
    // returns one.
    EXPECT_GE(records.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(records.begin(), records.begin() + 2),
              (std::vector<std::string>{"0809", "0055 08 00"}));
    // WINDOW2, SELECTION and EOF, in this order.
    EXPECT_EQ(std::vector<std::string>(records.end() - 3, records.end()),
              (std::vector<std::string>{"023E", "001D", "000A"}));
    return std::vector<std::string>(records.begin() + 2, records.end() - 3);
}

// A hidden row (fDyZero) has flags 0x0160 in place of 0x0140.
std::string Row(uint16_t nRow, uint16_t nHeight, bool bZeroHeight = false)
{
    // clang-format off
    const uint8_t data[] = {uint8_t(nRow), uint8_t(nRow >> 8), 0, 0, 0xFF, 0,
                            uint8_t(nHeight), uint8_t(nHeight >> 8), 0, 0, 0, 0,
                            uint8_t(bZeroHeight ? 0x60 : 0x40), 0x01, 0x0F, 0x00};
    // clang-format on
    return "0208 " + HexOf(data, sizeof(data));
}

// nRowMac is one past the last row in use, so row 40 gives 41 and an empty worksheet still gives
// 1. It can reach 65536, which needs the third byte. The columns stay 0 whatever cells there are.
std::string Dimensions(uint32_t nRowMac)
{
    const uint8_t data[] = {
        0, 0, 0, 0, uint8_t(nRowMac), uint8_t(nRowMac >> 8), uint8_t(nRowMac >> 16), 0, 0, 0, 0, 0, 0, 0};
    return "0200 " + HexOf(data, sizeof(data));
}

// build fills the first worksheet of a new workbook; body is what lies between the fixed records
// at both ends.
struct BodyCase {
    const char* szName;
    std::function<void(Workbook&, Worksheet*)> build;
    std::vector<std::string> body;
};

}  // namespace

TEST(WorksheetWriter, RecordsOfEachStep)
{
    // Expected bytes are little-endian. Cells carry format 0x0F unless a style was created for
    // them, and the first created style is 0x10.
    const BodyCase cases[] = {
        {"empty worksheet", [](Workbook&, Worksheet*) {}, {Dimensions(1)}},
        {"column runs of one width",
         [](Workbook&, Worksheet* p) {
             // Columns 2 and 3 share one COLINFO, while column 5 needs its own because column 4
             // has no stored width. 100 pixels are 100 * 256 / 7 = 3657 = 0x0E49.
             p->SetColumnWidth(2, 100);
             p->SetColumnWidth(3, 100);
             p->SetColumnWidth(5, 100);
         },
         {"007D 02 00 03 00 49 0E 0F 00 00 00 00 00", "007D 05 00 05 00 49 0E 0F 00 00 00 00 00",
          Dimensions(1)}},
        {"neighbours of two widths",
         [](Workbook&, Worksheet* p) {
             // Adjacent columns join only when their widths match: 120 pixels are 4388 = 0x1124,
             // with the fraction dropped.
             p->SetColumnWidth(2, 100);
             p->SetColumnWidth(3, 120);
         },
         {"007D 02 00 02 00 49 0E 0F 00 00 00 00 00", "007D 03 00 03 00 24 11 0F 00 00 00 00 00",
          Dimensions(1)}},
        {"widths and heights clamped, not cut",
         [](Workbook&, Worksheet* p) {
             // 2000 pixels would be 73142 units, which does not fit 16 bits and would wrap to 7606
             // if cut. It is held at 0xFF00 instead.
             p->SetColumnWidth(0, 2000);
             // 600 pixels would be 9000 twips; the height is held at 8192.
             p->SetRowHeight(1, 600);
         },
         {"007D 00 00 00 00 00 FF 0F 00 00 00 00 00", Dimensions(2), Row(1, 8192)}},
        {"a number in row 40 only",
         [](Workbook&, Worksheet* p) { p->GetCell(0, 40)->SetFloat(1.5); },
         {Dimensions(41), Row(40, 300), "0203 28 00 00 00 0F 00 00 00 00 00 00 00 F8 3F"}},
        {"stored height, then a cell in the same block",
         [](Workbook&, Worksheet* p) {
             // 30 pixels become 450 twips. Row 6, with neither a height nor a cell, gets no ROW
             // record, although it lies between two rows that do.
             p->SetRowHeight(5, 30);
             // The last two bytes of the BOOLERR record are the value, 1, and a 0 that marks it as
             // a boolean and not an error code.
             p->GetCell(1, 7)->SetBoolean(true);
         },
         {Dimensions(8), Row(5, 450), Row(7, 300), "0205 07 00 01 00 0F 00 01 00"}},
        {"stored height 0 and no cell: a hidden row of the default height",
         [](Workbook&, Worksheet* p) { p->SetRowHeight(3, 0); },
         {Dimensions(4), Row(3, 300, true)}},
        {"stored height 0 on a row with cells: hidden too",
         [](Workbook&, Worksheet* p) {
             // Row 2 has a cell and row 4 has none, yet both come out hidden with the default 300
             // twips. Hiding a row does not drop its cells, so the NUMBER record is still there.
             p->SetRowHeight(2, 0);
             p->SetRowHeight(4, 0);
             p->GetCell(0, 2)->SetFloat(0);
         },
         {Dimensions(5), Row(2, 300, true), Row(4, 300, true),
          "0203 02 00 00 00 0F 00 00 00 00 00 00 00 00 00"}},
        {"width 0: hidden columns, in runs like any width",
         [](Workbook&, Worksheet* p) {
             // Width 0 is written as width 0 with the hidden flag set. Columns 4 and 5 form a run,
             // and column 6 ends it.
             p->SetColumnWidth(4, 0);
             p->SetColumnWidth(5, 0);
             // 64 pixels is the default width, but once set it is still written, as 2340 = 0x0924.
             p->SetColumnWidth(6, 64);
         },
         {"007D 04 00 05 00 00 00 0F 00 01 00 00 00", "007D 06 00 06 00 24 09 0F 00 00 00 00 00",
          Dimensions(1)}},
        {"three empty cells",
         [](Workbook&, Worksheet* p) {
             // GetCell alone creates the cell. Adjacent blanks are joined in one MULBLANK, which
             // lists a format for each cell and ends with the last column, 2.
             for (uint16_t c = 0; c < 3; ++c)
                 p->GetCell(c, 0);
         },
         {Dimensions(1), Row(0, 300), "00BE 00 00 00 00 0F 00 0F 00 0F 00 02 00"}},
        {"an empty cell before text",
         [](Workbook&, Worksheet* p) {
             // A run of one blank is written as BLANK, not MULBLANK. The text behind it is a
             // LABELSST with index 0 in the shared string table.
             p->GetCell(0, 0);
             p->GetCell(1, 0)->SetString("x");
         },
         {Dimensions(1), Row(0, 300), "0201 00 00 00 00 0F 00", "00FD 00 00 01 00 0F 00 00 00 00 00"}},
        {"empty cells with a gap, styled",
         [](Workbook& workbook, Worksheet* p) {
             // The missing cell in column 1 splits the blanks, so there are two BLANK records in
             // place of one MULBLANK. The first has the created style, 0x10, the second the
             // default.
             p->GetCell(0, 0)->SetStyle(workbook.CreateStyle());
             p->GetCell(2, 0);
         },
         {Dimensions(1), Row(0, 300), "0201 00 00 00 00 10 00", "0201 00 00 02 00 0F 00"}},
        {"blocks of 32 rows: ROW records first",
         [](Workbook&, Worksheet* p) {
             // Created as 31, 30, 32 but written in row order. Rows 0 to 31 form the first block,
             // with its ROW records ahead of its cells; row 32 opens the next block with its own
             // ROW record.
             p->GetCell(0, 31)->SetFloat(1);
             p->GetCell(0, 30)->SetFloat(1);
             p->GetCell(0, 32)->SetFloat(1);
         },
         {Dimensions(33), Row(30, 300), Row(31, 300), "0203 1E 00 00 00 0F 00 00 00 00 00 00 00 F0 3F",
          "0203 1F 00 00 00 0F 00 00 00 00 00 00 00 F0 3F", Row(32, 300),
          "0203 20 00 00 00 0F 00 00 00 00 00 00 00 F0 3F"}},
        {"a formula",
         [](Workbook&, Worksheet* p) { p->GetCell(0, 0)->SetFormula("=1+2"); },
         {Dimensions(1), Row(0, 300),
          "0006 00 00 00 00 0F 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 07 00 1E 01 00 1E 02 00 03"}},
        {"a formula without tokens keeps its place and style as a blank",
         [](Workbook& workbook, Worksheet* p) {
             // This text cannot be parsed, so there are no tokens to store. Column 3 and the style
             // set afterwards must survive in the BLANK record.
             p->GetCell(3, 0)->SetFormula("=SUM(");
             p->GetCell(3, 0)->SetStyle(workbook.CreateStyle());
         },
         {Dimensions(1), Row(0, 300), "0201 00 00 03 00 10 00"}},
    };
    for (const BodyCase& c : cases) {
        // Each case gets a new workbook, since styles and shared strings left by an earlier case
        // would shift the indexes in the expected bytes.
        Workbook workbook;
        Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
        c.build(workbook, pWorksheet);
        EXPECT_EQ(Body(WriteWorksheet(workbook)), c.body) << c.szName;
    }
}

// A spreadsheet application groups the selected sheets, and what is typed
// into one goes into all: only the first worksheet, the one WINDOW1 shows, is
// selected (fSelected 0x0200) and shown (fPaged 0x0400).
TEST(WorksheetWriter, OnlyTheFirstWorksheetIsSelected)
{
    // A new workbook already has one worksheet, so these two calls make three, and purging one and
    // adding another leaves three again.
    Workbook workbook;
    workbook.CreateWorksheet();
    workbook.CreateWorksheet();
    // With the first worksheet purged, the next one is the first and the one selected.
    workbook.PurgeWorksheet(0);
    // Created after the purge, to show that a worksheet added later is not selected either.
    workbook.CreateWorksheet();
    std::vector<std::string> windows;
    for (uint16_t nSheet = 0; nSheet < workbook.GetNumWorksheet(); ++nSheet) {
        BiffRecordList list;
        BiffWorksheet::Write(static_cast<BiffWorksheet*>(workbook.GetWorksheetByIndex(nSheet)),
                             workbook.GetWorkbookGlobals(), &list);
        // WINDOW2 is looked up in the list itself, because Describe leaves out its data.
        for (uint32_t i = 0; i < list.GetNumRecord(); ++i) {
            const BiffRecord* pRecord = list.GetRecordByIndex(i);
            if (pRecord->GetType() == BiffRecord::TYPE_WINDOW2)
                windows.push_back(HexOf(pRecord->GetData(), pRecord->GetDataSize()));
        }
    }
    // Everything behind the flags is the same for all three. The flags are 0x06B6 for the first
    // worksheet and 0x00B6 for the others, which differ by 0x0200 + 0x0400.
    const std::string sRest = " 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00";
    EXPECT_EQ(windows, (std::vector<std::string>{"B6 06" + sRest, "B6 00" + sRest, "B6 00" + sRest}));
}

TEST(WorksheetWriter, FillsTheSaveTables)
{
    // The tables belong to the workbook and are shared by its worksheets, so the second worksheet
    // must find what the first one entered.
    Workbook workbook;
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    Worksheet* pSecond = workbook.CreateWorksheet();
    pFirst->GetCell(0, 0)->SetString("x");
    pSecond->GetCell(0, 0)->SetString("y");
    pSecond->GetCell(1, 0)->SetString("x");
    // The same worksheet is named once plain and once in quotes, for a cell and for an area. Both
    // must lead to a single entry in the table of ranges.
    pSecond->GetCell(2, 0)->SetFormula("=Sheet1!A1+'Sheet1'!B2:C3");
    // Written first so that "x" takes index 0; "y" then takes 1.
    WriteWorksheet(workbook, 0);
    const std::vector<std::string> records = WriteWorksheet(workbook, 1);
    // Behind BOF, DEFCOLWIDTH, DIMENSIONS and ROW come the cells: A1 has the new string, index 1,
    // and B1 reuses index 0.
    EXPECT_EQ(records[4], "00FD 00 00 00 00 0F 00 01 00 00 00");
    EXPECT_EQ(records[5], "00FD 00 00 01 00 0F 00 00 00 00 00");
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    // Three text cells but two different strings.
    ASSERT_EQ(pGlobals->GetNumSharedString(), 2u);
    EXPECT_STREQ(pGlobals->GetSharedStringByIndex(1), "y");
    ASSERT_EQ(pGlobals->GetNumWorksheetRange(), 1u);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nFirstWorksheet, 0);
}

TEST(WorksheetWriter, PicturesAsOneDrawingSplitAtTheShapes)
{
    // The second worksheet is saved before the first one, so that the ids in the first worksheet's
    // drawing start at 2 and cannot be mistaken for places within the sheet.
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    Worksheet* pOther = workbook.CreateWorksheet();
    const std::string sPng = TestSupport::TemporaryPath("writer.png");
    TestSupport::WriteFile(sPng, ImageFixtures::MakePng(4, 3));
    ASSERT_NE(pOther->CreatePicture(sPng.c_str()), nullptr);
    ASSERT_NE(pWorksheet->CreatePicture(sPng.c_str()), nullptr);
    Picture* pSecond = pWorksheet->CreatePicture(sPng.c_str());
    // Moved to column 2, row 1, so that the two pictures have different anchors.
    pSecond->SetX(2);
    pSecond->SetY(1);

    // This list is not examined. It is written for its effect on the globals, where its picture
    // takes the first entry.
    BiffRecordList other;
    BiffWorksheet::Write(static_cast<BiffWorksheet*>(pOther), workbook.GetWorkbookGlobals(), &other);
    BiffRecordList list;
    BiffWorksheet::Write(static_cast<BiffWorksheet*>(pWorksheet), workbook.GetWorkbookGlobals(), &list);
    const std::vector<std::string> records = Describe(list);
    // BOF DEFCOLWIDTH DIMENSIONS, then MSODRAWING OBJ MSODRAWING OBJ.
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[3].substr(0, 4), "00EC");
    // The fourth 16-bit value is the object id. It starts at 0 on the worksheet, and the second
    // OBJ has 1.
    EXPECT_EQ(records[4],
              "005D 15 00 12 00 08 00 00 00 11 60 00 00 00 00 00 00 00 00 00 00 00 00 07 00 02 00 FF FF "
              "08 00 02 00 01 00 00 00 00 00");
    EXPECT_EQ(records[5].substr(0, 4), "00EC");
    EXPECT_EQ(records[6].substr(0, 28), "005D 15 00 12 00 08 00 01 00");
    // One image file used three times gives three entries: pictures are not merged by content.
    EXPECT_EQ(workbook.GetWorkbookGlobals()->GetNumPictureEntry(), 3u);

    // Joined, the MSODRAWING data is exactly one DgContainer; the first
    // record ends with the first picture's shape.
    std::vector<uint8_t> drawing;
    // Records 3 and 5 are the two MSODRAWING parts; the OBJ at 4 lies between them and is not part
    // of the drawing.
    const BiffRecord* pFirstPart = list.GetRecordByIndex(3);
    const BiffRecord* pSecondPart = list.GetRecordByIndex(5);
    drawing.insert(drawing.end(), pFirstPart->GetData(), pFirstPart->GetData() + pFirstPart->GetDataSize());
    drawing.insert(drawing.end(), pSecondPart->GetData(),
                   pSecondPart->GetData() + pSecondPart->GetDataSize());
    // An SpContainer of one picture: FSP 16, FOPT 8 + 8 * 6 + 20, anchor 26, client data 8, header 8.
    EXPECT_EQ(pSecondPart->GetDataSize(), 134u);
    // The DgContainer's header counts every shape, also those of later records.
    ASSERT_GE(drawing.size(), 16u);
    // The container's header and the header of the FDG behind it. Bytes 4 to 7, left out here, are
    // the container's length, checked next.
    EXPECT_EQ(HexOf(drawing.data(), 4) + " " + HexOf(drawing.data() + 8, 8),
              "0F 00 02 F0 10 00 08 F0 08 00 00 00");
    // The length is little-endian and does not count the 8 bytes of the header itself. It spans
    // both records, so it is larger than what the first one holds.
    EXPECT_EQ(drawing[4] | drawing[5] << 8 | drawing[6] << 16 | drawing[7] << 24, int(drawing.size() - 8));
    // The parsed tree is owned here and must outlive the pointers taken from it below.
    std::unique_ptr<OfficeArtRecord> pParsed(
        OfficeArtRecord::CreateFromData(drawing.data(), uint32_t(drawing.size())));
    ASSERT_NE(pParsed, nullptr);
    EXPECT_EQ(pParsed->GetType(), OfficeArtRecord::TYPE_OFFICE_ART_DG_CONTAINER);
    // Equal sizes mean that parsing lost none of the shapes on the way.
    EXPECT_EQ(pParsed->GetWriteSize(), drawing.size());
    // The pictures' BLIP ids are their places in the workbook's table: 2 and 3 here.
    const auto* pDrawing = static_cast<OfficeArtDgContainerRecord*>(pParsed.get());
    // The search returns the first FOPT in the tree. The group shape has none, so this is the
    // first picture's.
    const auto* pProperties = static_cast<const OfficeArtFOPTRecord*>(
        pDrawing->FindOfficeArtRecord(OfficeArtRecord::TYPE_OFFICE_ART_FOPT));
    ASSERT_NE(pProperties, nullptr);
    const ByteView pib = pProperties->FindEntry(OfficeArtFOPTRecord::PROPERTY_PIB);
    // The entry's first two bytes are 0x4104: property id 0x0104 with the bit 0x4000, which says
    // that the value is a BLIP id. The value, 2, follows in four bytes.
    EXPECT_EQ(HexOf(pib.GetData(), pib.GetSize()), "04 41 02 00 00 00");
}

// ComputeAnchor is called directly, without saving. It walks from the start cell over the sizes of
// columns and rows until the picture's extent is used up, then expresses the rest as 1/1024 of a
// column or 1/256 of a row. With default cells, 200 pixels are three columns of 64 and 8 more, and
// 8 / 64 * 1024 is 128. A picture that ends exactly on an edge stays in the line before it: 100
// pixels end at row 4, offset 256, not at row 5, offset 0.
TEST(WorksheetWriter, AnchorsFromPixels)
{
    // sizes changes the worksheet before the anchor is computed. The numbers behind it are in
    // pixels, apart from nColumn and nRow, which are indexes.
    struct AnchorCase {
        const char* szName;
        std::function<void(Worksheet*)> sizes;
        uint16_t nColumn, nSubX, nWidth, nRow, nSubY, nHeight;
        SheetAnchor expected;
    };
    // clang-format off
    const AnchorCase cases[] = {
        // name, sizes set, then column, subX, width, row, subY, height, and the anchor expected
        {"default cells", [](Worksheet*) {}, 0, 0, 200, 0, 0, 100, {0, 0, 0, 0, 3, 128, 4, 256}},
        {"inside the first column", [](Worksheet*) {}, 0, 10, 20, 0, 0, 10, {0, 160, 0, 0, 0, 480, 0, 128}},
        {"ending on a column's edge", [](Worksheet*) {}, 1, 0, 64, 2, 0, 20, {1, 0, 2, 0, 1, 1024, 2, 256}},
        {"offset larger than the cell", [](Worksheet*) {},
         0, 100, 10, 0, 30, 10, {0, 1024, 0, 256, 1, 160, 1, 128}},
        {"stored sizes on the way",
         [](Worksheet* p) {
             // 64 + 100 + 64 + 10 = 238 pixels are used up by columns 0 to 3, and the 12 left in
             // column 4 give 12 / 64 * 1024 = 192. Downwards 20 + 40 leaves 10 of 70, half of row
             // 2.
             p->SetColumnWidth(1, 100);
             p->SetColumnWidth(3, 10);
             p->SetRowHeight(1, 40);
         },
         0, 0, 250, 0, 0, 70, {0, 0, 0, 0, 4, 192, 2, 128}},
        {"zero-width first column and zero-height first row",
         [](Worksheet* p) {
             // An offset into a line without size counts as 0, so the picture's full extent starts
             // at the next line: 100 - 64 = 36 pixels into column 2 give 576.
             p->SetColumnWidth(0, 0);
             p->SetRowHeight(0, 0);
         },
         0, 5, 100, 0, 5, 30, {0, 0, 0, 0, 2, 576, 2, 128}},
        {"hidden lines inside the picture take no room",
         [](Worksheet* p) {
             // Hidden lines are stepped over without using up any extent: 64 pixels in column 0,
             // then 36 in column 2. The 10 pixels left below row 0 fall in row 3.
             p->SetColumnWidth(1, 0);
             p->SetRowHeight(1, 0);
             p->SetRowHeight(2, 0);
         },
         0, 0, 100, 0, 0, 30, {0, 0, 0, 0, 2, 576, 3, 128}},
        {"an edge on the far side of a line before hidden ones stays in that line",
         [](Worksheet* p) {
             // The extent is used up exactly at the end of column 0 and row 0. The walk must stop
             // there and not move on through the hidden lines, which need no extent.
             p->SetColumnWidth(1, 0);
             p->SetRowHeight(1, 0);
         },
         0, 0, 64, 0, 0, 20, {0, 0, 0, 0, 0, 1024, 0, 256}},
        {"a zero-sized picture in a zero-sized cell",
         [](Worksheet* p) {
             // With a width and height of 0 there is nothing to divide by, so the offsets must
             // come out as 0.
             p->SetColumnWidth(7, 0);
             p->SetRowHeight(9, 0);
         },
         7, 0, 0, 9, 0, 0, {7, 0, 9, 0, 7, 0, 9, 0}},
        {"right edge stops at the last column", [](Worksheet*) {},
         250, 0, 65535, 0, 0, 1, {250, 0, 0, 0, 255, 1024, 0, 13}},
        {"bottom edge stops at the last row", [](Worksheet*) {},
         0, 0, 1, 65530, 0, 65535, {0, 0, 65530, 0, 0, 16, 65535, 256}},
        {"rows of height 0 to the end",
         [](Worksheet* p) {
             // The counter is wider than a row number on purpose: the last row is 65535, and a
             // 16-bit counter would wrap to 0 and never end the loop.
             for (uint32_t r = 1; r <= Worksheet::MAX_ROW; ++r)
                 p->SetRowHeight(uint16_t(r), 0);
         },
         0, 0, 64, 0, 0, 100, {0, 0, 0, 0, 0, 1024, 65535, 256}},
        {"a column and a row too large for the file are measured as saved (1785 and 546 px)",
         [](Worksheet* p) {
             // The offset of 2000 stops at the saved width, 1785, which gives 1024. The 100 pixels
             // of width then run over column 1 and 36 pixels into column 2. Measured with 4000,
             // the picture would end inside column 0, where it does not lie in the saved file.
             p->SetColumnWidth(0, 4000);
             p->SetRowHeight(0, 4000);
         },
         0, 2000, 100, 0, 2000, 100, {0, 1024, 0, 256, 2, 576, 5, 256}},
        {"a column right of the last", [](Worksheet*) {},
         300, 0, 32, 0, 0, 20, {255, 0, 0, 0, 255, 512, 0, 256}},
    };
    // clang-format on
    for (const AnchorCase& c : cases) {
        // A new workbook for each case, so that no sizes carry over.
        Workbook workbook;
        BiffWorksheet* pWorksheet = static_cast<BiffWorksheet*>(workbook.GetWorksheetByIndex(0));
        c.sizes(pWorksheet);
        SheetAnchor anchor;
        pWorksheet->ComputeAnchor(&anchor, c.nColumn, c.nSubX, c.nWidth, c.nRow, c.nSubY, c.nHeight);
        // Both anchors are laid out as vectors in the same field order, so that a mismatch prints
        // all eight values.
        const std::vector<uint16_t> actual{anchor.colL, anchor.dxL, anchor.rwT, anchor.dyT,
                                           anchor.colR, anchor.dxR, anchor.rwB, anchor.dyB};
        const std::vector<uint16_t> expected{c.expected.colL, c.expected.dxL, c.expected.rwT, c.expected.dyT,
                                             c.expected.colR, c.expected.dxR, c.expected.rwB, c.expected.dyB};
        EXPECT_EQ(actual, expected) << c.szName;
    }
}

// One picture's drawing, byte by byte: the DgContainer with its FDG, the
// group shape, and the picture's shape with its properties, anchor and client
// data. A 4 x 3 pixel picture at A1 ends 64/1024 into column A, 38/256 into row 1.
TEST(WorksheetWriter, OnePictureDrawingBytes)
{
    Workbook workbook;
    const std::string sPng = TestSupport::TemporaryPath("drawing-bytes.png");
    TestSupport::WriteFile(sPng, ImageFixtures::MakePng(4, 3));
    ASSERT_NE(workbook.GetWorksheetByIndex(0)->CreatePicture(sPng.c_str()), nullptr);
    // No cell was created, so there is no ROW record: the body is DIMENSIONS, MSODRAWING and OBJ.
    const std::vector<std::string> records = Body(WriteWorksheet(workbook));
    // The lengths nest and have to change together. The picture's shape holds 0x7E = 126 bytes;
    // with its header and the group shape's 48 that makes 0xB6 = 182, and with that header and the
    // FDG's 16 bytes 0xCE = 206. A property added to the FOPT changes its own length and those of
    // the three containers around it.
    const std::string sExpected =
        "00EC "
        "0F 00 02 F0 CE 00 00 00 "                          // DgContainer
        "10 00 08 F0 08 00 00 00 03 00 00 00 03 04 00 00 "  // FDG: drawing 1, 3 shapes, next 0x403
        "0F 00 03 F0 B6 00 00 00 "                          // SpgrContainer
        "0F 00 04 F0 28 00 00 00 "                          // the group shape
        "01 00 09 F0 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
        "02 00 0A F0 08 00 00 00 00 04 00 00 05 00 00 00 "  // spid 1024, group, patriarch
        "0F 00 04 F0 7E 00 00 00 "                          // the picture's shape
        "B2 04 0A F0 08 00 00 00 01 04 00 00 00 0A 00 00 "  // type 75, spid 1025, anchor, type
        "83 00 0B F0 44 00 00 00 "                          // FOPT of 8 properties
        "7F 00 80 00 FB 01 04 41 01 00 00 00 3F 01 00 00 06 00 BF 01 00 00 10 00 "
        "FF 01 10 00 18 00 3F 03 10 00 18 00 80 C3 14 00 00 00 BF 03 00 00 02 00 "
        "50 00 69 00 63 00 74 00 75 00 72 00 65 00 20 00 31 00 00 00 "  // "Picture 1"
        "00 00 10 F0 12 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 40 00 00 00 26 00 "
        "00 00 11 F0 00 00 00 00";
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], sExpected);
}
