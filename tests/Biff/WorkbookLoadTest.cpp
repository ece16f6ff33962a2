/*
 * Builds small .xls files from raw record bytes, loads them with Workbook::Load and checks the
 * cells, fonts, sizes and names that result, or the state left when a load fails. The usual path
 * is record bytes, then a globals substream and worksheet substreams joined by XlsBuilder, then a
 * written file, then a Loaded whose bLoaded has to be checked before its sheets are read. Globals
 * come before worksheets in a good file, because worksheet records refer by index to the XFs and
 * shared strings held there. Expected cells are written in the short text form of DescribeCell,
 * such as "number 2.5" or "formula =1+2". The table-driven tests put the running case in
 * SCOPED_TRACE, so a failure shows which row it came from.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/BiffStructure.h"
#include "Biff/BiffRecord/ExternSheetRecord.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/MsoDrawingRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientDataRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFOPTRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtSpContainerRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/XlsBuilder.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// Two fonts and the 15 style XFs, then cell XF 15 (style 0) and XF 16 (style
// 1, bold "Second").
std::vector<uint8_t> TwoStyles()
{
    // A FONT body is 14 fixed bytes, then the name as a length byte, a flags byte (0 for 8-bit
    // characters) and the characters. The weight is the fourth 16-bit value: 90 01 is 400 here,
    // and BC 02 is 700 in the second font.
    const std::vector<uint8_t> firstFont =
        Concat({Hex("C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00"), {5, 0}, {'F', 'i', 'r', 's', 't'}});
    const std::vector<uint8_t> secondFont =
        Concat({Hex("C8 00 00 00 FF 7F BC 02 00 00 00 00 00 00"), {6, 0}, {'S', 'e', 'c', 'o', 'n', 'd'}});
    std::vector<uint8_t> bytes = Concat({RecordBytes(0x0031, firstFont), RecordBytes(0x0031, secondFont)});
    // Sixteen zeroed XFs take the indexes 0 to 15, so index 15 is the first one that cells use,
    // with font 0.
    for (int i = 0; i < 16; ++i)
        bytes = Concat({bytes, RecordBytes(0x00E0, std::vector<uint8_t>(20, 0))});
    std::vector<uint8_t> second(20, 0);
    // The first two bytes of an XF are its font index, so XF 16 points at "Second". Tests tell the
    // two styles apart by font name alone.
    second[0] = 1;
    return Concat({bytes, RecordBytes(0x00E0, second)});
}

// Strings are numbered in the order given, and a LABELSST record picks one by that zero-based
// number.
std::vector<uint8_t> Sst(std::vector<std::string> strings)
{
    SstRecord sst(std::move(strings));
    return RecordBytes(sst);
}

// A workbook loaded from a globals substream with these names and extra
// records, followed by the worksheet substreams.
struct Loaded {
    Workbook workbook;
    bool bLoaded = false;
    // The bounds of n are not checked here, and At dereferences the result, so the sheet has to
    // exist.
    Worksheet* Sheet(uint16_t n = 0) const { return workbook.GetWorksheetByIndex(n); }
    // Column comes first here, while CellData and Formula take the row first: the record
    // CellData(0, 1, ...) is read back with At(1, 0).
    Cell* At(uint16_t nColumn, uint16_t nRow, uint16_t nSheet = 0) const
    {
        return Sheet(nSheet)->GetCell(nColumn, nRow);
    }
};

// The number of names and the number of sheets are independent, which lets a test declare fewer
// names than it has worksheets, or supply its own BOUNDSHEET records and pass no names.
std::unique_ptr<Loaded> Load(const std::vector<uint8_t>& globalsRecords,
                             const std::vector<std::vector<uint8_t>>& sheets,
                             const std::vector<std::string>& names = {"One"})
{
    XlsBuilder builder;
    builder.Globals(names, globalsRecords);
    for (const std::vector<uint8_t>& sheet : sheets)
        builder.Bytes(sheet);
    auto pLoaded = std::make_unique<Loaded>();
    // The result is stored rather than asserted, so each caller has to stop on a false bLoaded
    // itself. The file name is the same for each call, so a file serves only the load that
    // directly follows its writing.
    pLoaded->bLoaded = pLoaded->workbook.Load(builder.WriteFile("load.xls").c_str());
    return pLoaded;
}

bool IsNewWorkbook(const Workbook& workbook)
{
    // The count is tested first, so sheet 0 is only looked up when there is exactly one sheet. A
    // leftover sheet, style or cell from before a failed load makes this false.
    return workbook.GetNumWorksheet() == 1 &&
           std::string(workbook.GetWorksheetByIndex(0)->GetName()) == "Sheet1" &&
           workbook.GetNumStyle() == 1 &&
           workbook.GetWorksheetByIndex(0)->GetImplementation()->GetCellTable().GetNumCell() == 0;
}

std::vector<uint8_t> Formula(uint16_t nRow, uint16_t nColumn, const std::vector<uint8_t>& result,
                             const std::vector<uint8_t>& rgce, uint16_t nXfIndex = 15)
{
    // After the cell position and XF come the 8-byte cached result, 6 bytes left at zero, the
    // 16-bit length of the tokens and the tokens. An empty rgce gives length 0, the "no tokens"
    // case.
    return RecordBytes(0x0006, CellData(nRow, nColumn, nXfIndex,
                                        Concat({result, Hex("00 00 00 00 00 00"),
                                                Uint16Bytes(uint16_t(rgce.size())), rgce})));
}

// Tokens are in postfix order: 1E pushes a 16-bit integer, here 1 and then 2, and 03 adds them.
const std::vector<uint8_t> ONE_PLUS_TWO = Hex("1E 01 00 1E 02 00 03");
// A ptg this reader does not know: PtgExp of a shared formula.
const std::vector<uint8_t> SHARED = Hex("01 00 00 00 00");

}  // namespace

TEST(WorkbookLoad, CellRecords)
{
    // Each record is the only one in its worksheet, so the table holds one cell or none. An RK
    // value keeps its number above two flag bits: bit 1 marks an integer and bit 0 a division by
    // 100. Thus (123 << 2) | 2 reads as 123, and (123 << 2) | 3 as 1.23.
    struct Case {
        const char* szName;
        // A text split over a CONTINUE record starts the second part with a new flags byte. In
        // that case "a" is stored in 8 bits, then 01 switches to 16-bit characters for "bc", and
        // the cell must still read "abc".
        std::vector<uint8_t> record;
        uint16_t nColumn;
        // "absent" is a marker for this test, not a DescribeCell text: the record must create no
        // cell at all. It covers an error value (second byte of BOOLERR set), a STRING with no
        // formula before it, and column 256, one past the last column 255.
        const char* szCell;
        // False also stands for the fallback: XF 0 and 14 are style XFs and XF 17 lies past the
        // last index 16, yet the number is kept and the cell gets the first style. The value is
        // not looked at for "absent" rows.
        bool bSecondStyle;
    } cases[] = {
        {"NUMBER", RecordBytes(0x0203, CellData(0, 1, 16, DoubleBytes(2.5))), 1, "number 2.5", true},
        {"RK integer", RecordBytes(0x027E, CellData(0, 1, 16, Uint32Bytes((123 << 2) | 2))), 1, "number 123",
         true},
        {"RK x100", RecordBytes(0x027E, CellData(0, 1, 15, Uint32Bytes((123 << 2) | 3))), 1, "number 1.23",
         false},
        {"LABELSST", RecordBytes(0x00FD, CellData(0, 1, 16, Uint32Bytes(1))), 1, "text second", true},
        {"BLANK", RecordBytes(0x0201, CellData(0, 1, 16)), 1, "empty", true},
        {"BOOLERR true", RecordBytes(0x0205, CellData(0, 1, 16, Hex("01 00"))), 1, "true", true},
        {"BOOLERR false", RecordBytes(0x0205, CellData(0, 1, 16, Hex("00 00"))), 1, "false", true},
        {"BOOLERR error", RecordBytes(0x0205, CellData(0, 1, 16, Hex("07 01"))), 1, "absent", false},
        {"LABEL 8-bit", RecordBytes(0x0204, CellData(0, 1, 16, CompressedString("plain"))), 1, "text plain",
         true},
        {"LABEL 16-bit", RecordBytes(0x0204, CellData(0, 1, 16, Hex("02 00 01 41 00 AC 20"))), 1,
         "text A\xE2\x82\xAC", true},
        {"RSTRING with runs",
         RecordBytes(0x00D6,
                     CellData(0, 1, 16, Concat({CompressedString("rich"), Hex("01 00 00 00 01 00")}))),
         1, "text rich", true},
        {"LABEL over CONTINUE",
         Concat({RecordBytes(0x0204, CellData(0, 1, 16, Hex("03 00 00 61"))),
                 RecordBytes(0x003C, Hex("01 62 00 63 00"))}),
         1, "text abc", true},
        {"STRING without formula", RecordBytes(0x0207, CompressedString("lost")), 1, "absent", false},
        {"XF 0", RecordBytes(0x0203, CellData(0, 1, 0, DoubleBytes(7))), 1, "number 7", false},
        {"XF 14", RecordBytes(0x0203, CellData(0, 1, 14, DoubleBytes(7))), 1, "number 7", false},
        {"XF past the styles", RecordBytes(0x0203, CellData(0, 1, 17, DoubleBytes(7))), 1, "number 7", false},
        {"column 256", RecordBytes(0x0203, CellData(0, 256, 16, DoubleBytes(7))), 1, "absent", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // Two shared strings are loaded so that index 1 of the LABELSST case is valid and differs
        // from index 0.
        const std::unique_ptr<Loaded> pLoaded =
            Load(Concat({TwoStyles(), Sst({"first", "second"})}), {WorksheetSubstream(c.record)});
        ASSERT_TRUE(pLoaded->bLoaded);
        // Counting the whole table, rather than looking up one position, also catches a cell
        // stored in the wrong place.
        const size_t nNumCell = pLoaded->Sheet()->GetImplementation()->GetCellTable().GetNumCell();
        if (std::string(c.szCell) == "absent") {
            EXPECT_EQ(nNumCell, 0u);
            // With no cell there is nothing to describe, and reading the style below would go
            // through a pointer to a missing cell.
            continue;
        }
        EXPECT_EQ(nNumCell, 1u);
        const Cell* pCell = pLoaded->At(c.nColumn, 0);
        EXPECT_EQ(DescribeCell(pCell), c.szCell);
        EXPECT_STREQ(pCell->GetStyle()->GetFont(), c.bSecondStyle ? "Second" : "First");
    }
}

// Records that cover several columns must give the same cells as single ones, each with its own
// XF.
TEST(WorkbookLoad, RowsOfCells)
{
    // MULRK over columns 1-3 and MULBLANK over 2-4; MULRK and MULBLANK naming
    // more columns than a row has stop at the last one.
    const std::vector<uint8_t> mulRk =
        RecordBytes(0x00BD, Concat({Uint16Bytes(0), Uint16Bytes(1), Uint16Bytes(16), Uint32Bytes(2 << 2 | 2),
                                    Uint16Bytes(15), Uint32Bytes(3 << 2 | 2), Uint16Bytes(16),
                                    Uint32Bytes(4 << 2 | 2), Uint16Bytes(3)}));
    // The layout is row, first column, one XF per column, last column. Column 3 has XF 15 between
    // two 16s, so an XF list read one place off shows up in the font check on that column.
    const std::vector<uint8_t> mulBlank =
        RecordBytes(0x00BE, Concat({Uint16Bytes(1), Uint16Bytes(2), Uint16Bytes(16), Uint16Bytes(15),
                                    Uint16Bytes(16), Uint16Bytes(4)}));
    std::vector<uint8_t> longMulBlank = Concat({Uint16Bytes(2), Uint16Bytes(250)});
    // 4000 XFs from column 250 on give the last column 250 + 4000 - 1 = 4249, so the record agrees
    // with itself and only the column limit can cut it short.
    for (int i = 0; i < 4000; ++i)
        longMulBlank = Concat({longMulBlank, Uint16Bytes(16)});
    longMulBlank = Concat({longMulBlank, Uint16Bytes(4249)});
    const std::unique_ptr<Loaded> pLoaded =
        Load(TwoStyles(), {WorksheetSubstream(Concat({mulRk, mulBlank, RecordBytes(0x00BE, longMulBlank)}))});
    ASSERT_TRUE(pLoaded->bLoaded);
    EXPECT_EQ(DescribeCell(pLoaded->At(1, 0)), "number 2");
    EXPECT_EQ(DescribeCell(pLoaded->At(2, 0)), "number 3");
    EXPECT_EQ(DescribeCell(pLoaded->At(3, 0)), "number 4");
    EXPECT_STREQ(pLoaded->At(2, 0)->GetStyle()->GetFont(), "First");
    EXPECT_STREQ(pLoaded->At(3, 0)->GetStyle()->GetFont(), "Second");
    for (uint16_t nColumn = 2; nColumn <= 4; ++nColumn)
        EXPECT_EQ(DescribeCell(pLoaded->At(nColumn, 1)), "empty");
    EXPECT_STREQ(pLoaded->At(3, 1)->GetStyle()->GetFont(), "First");
    // The long MULBLANK leaves columns 250 to 255, which is the 6. Cells from the two short
    // records make up 3 each.
    EXPECT_EQ(pLoaded->Sheet()->GetImplementation()->GetCellTable().GetNumCell(), 3u + 3u + 6u);
}

// A formula whose tokens can be decoded keeps its text. Otherwise the cell falls back on the
// result cached in the record, which is what most of these cases go through.
TEST(WorkbookLoad, FormulasAndTheirCachedResults)
{
    const std::vector<uint8_t> noNumber = Hex("00 00 00 00 00 00 FF FF");
    // FF FF in the last two bytes says that the cached result is not a number. Byte 0 then gives
    // the kind (0 text, 1 boolean, 2 error, 3 empty text) and byte 2 the value. The text itself is
    // not here but in a later STRING record.
    auto Result = [](uint8_t nKind, uint8_t nValue) {
        return std::vector<uint8_t>{nKind, 0, nValue, 0, 0, 0, 0xFF, 0xFF};
    };
    // SUPBOOKs: 0 another workbook, 1 this one; XTI 0 through the other, 1 through this one.
    const std::vector<uint8_t> supBooks =
        Concat({RecordBytes(0x01AE, Hex("01 00 03 00 00 41 42 43 00 00 00")),
                RecordBytes(0x01AE, Hex("02 00 01 04")),
                RecordBytes(0x0017, Hex("02 00 00 00 00 00 00 00 01 00 01 00 01 00"))});
    // In the 3-D cases, 3A is followed by the XTI index, the zero-based row and the column with
    // its relative flags in the top bits. 01 00 04 00 02 C0 is therefore XTI 1, row 4, column 2,
    // or Two!C5. XTI 0 leads to the other workbook, so that formula is dropped for its cached 3.
    struct Case {
        const char* szName;
        // A STRING belongs to the formula before it even when a shared-formula record (04BC) lies
        // between them. A cell record in between ends the wait: after the NUMBER at row 5, the
        // text "late" must not reach A1, which stays empty.
        std::vector<uint8_t> records;
        // A cached error or an unknown kind gives an "empty" cell, unlike a BOOLERR error, which
        // gives none. When the formula was decoded, the STRING that follows must not replace it.
        const char* szCell;
    } cases[] = {
        {"decodable", Formula(0, 0, DoubleBytes(3), ONE_PLUS_TWO), "formula =1+2"},
        {"3-D reference into this workbook", Formula(0, 0, DoubleBytes(3), Hex("3A 01 00 04 00 02 C0")),
         "formula =Two!C5"},
        {"3-D reference into another", Formula(0, 0, DoubleBytes(3), Hex("3A 00 00 04 00 02 C0")),
         "number 3"},
        {"shared, number", Formula(0, 0, DoubleBytes(-4.5), SHARED), "number -4.5"},
        {"no tokens", Formula(0, 0, DoubleBytes(8), {}), "number 8"},
        {"shared, text",
         Concat({Formula(0, 0, Result(0, 0), SHARED), RecordBytes(0x04BC, Hex("00 00")),
                 RecordBytes(0x0207, CompressedString("cached"))}),
         "text cached"},
        {"shared, text without STRING",
         Concat({Formula(0, 0, Result(0, 0), SHARED), RecordBytes(0x0203, CellData(5, 5, 15, DoubleBytes(1))),
                 RecordBytes(0x0207, CompressedString("late"))}),
         "empty"},
        {"shared, true", Formula(0, 0, Result(1, 1), SHARED), "true"},
        {"shared, false", Formula(0, 0, Result(1, 0), SHARED), "false"},
        {"shared, error", Formula(0, 0, Result(2, 7), SHARED), "empty"},
        {"shared, empty text", Formula(0, 0, Result(3, 0), SHARED), "text "},
        {"shared, unknown kind", Formula(0, 0, Result(9, 0), SHARED), "empty"},
        {"decodable, with its STRING",
         Concat(
             {Formula(0, 0, Result(0, 0), Hex("17 01 00 61")), RecordBytes(0x0207, CompressedString("a"))}),
         "formula =\"a\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // The second sheet is empty but needed: XTI 1 refers to sheet index 1, whose name "Two"
        // appears in the decoded formula.
        const std::unique_ptr<Loaded> pLoaded =
            Load(supBooks, {WorksheetSubstream(c.records), WorksheetSubstream({})}, {"One", "Two"});
        ASSERT_TRUE(pLoaded->bLoaded);
        EXPECT_EQ(DescribeCell(pLoaded->At(0, 0)), c.szCell);
    }
}

TEST(WorkbookLoad, LoneSurrogatesOfEveryTextReadAsTheReplacementCharacter)
{
    // Each text holds a surrogate without its partner, in 16-bit characters;
    // the rest of the text is kept (the bytes EF BF BD are U+FFFD).
    const std::vector<uint8_t> fonts = Concat(
        {RecordBytes(
             0x0031,
             Concat({Hex("C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00"), {5, 0}, {'F', 'i', 'r', 's', 't'}})),
         RecordBytes(0x0031, Hex("C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00 03 01 46 00 00 D8 78 00"))});
    std::vector<uint8_t> xfs;
    for (int i = 0; i < 16; ++i)
        xfs = Concat({xfs, RecordBytes(0x00E0, std::vector<uint8_t>(20, 0))});
    std::vector<uint8_t> secondFont(20, 0);
    secondFont[0] = 1;
    // The BOUNDSHEET is written by hand because the name has to hold a lone DC00 between "S" and
    // "1"; this is why Load gets an empty name list below. The font name and the shared string
    // each hold a lone D800.
    const std::vector<uint8_t> globals = Concat({
        RecordBytes(0x0085, Hex("00 00 00 00 00 00 03 01 53 00 00 DC 31 00")),
        fonts,
        xfs,
        RecordBytes(0x00E0, secondFont),
        RecordBytes(0x00FC, Hex("01 00 00 00 01 00 00 00 02 00 01 61 00 00 D8")),
    });
    const std::vector<uint8_t> noNumber = {0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    // One cell per row in column 0, each from a different text source: shared string, LABEL,
    // cached STRING and a string token inside a formula. The STRING holds two high surrogates in a
    // row, which do not form a pair and so give two replacement characters.
    const std::vector<uint8_t> cells = Concat({
        RecordBytes(0x00FD, CellData(0, 0, 16, Uint32Bytes(0))),
        RecordBytes(0x0204, CellData(1, 0, 15, Hex("02 00 01 00 DC 62 00"))),
        Formula(2, 0, noNumber, SHARED),
        RecordBytes(0x0207, Hex("02 00 01 3D D8 3D D8")),
        Formula(3, 0, noNumber, Hex("17 02 01 41 00 3D D8")),
    });
    const std::unique_ptr<Loaded> pLoaded = Load(globals, {WorksheetSubstream(cells)}, {});
    ASSERT_TRUE(pLoaded->bLoaded);
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xBD1"
    // would be one escape. The same holds for the "b" further down, but not for the "x" in the
    // font name, which is no hex digit.
    EXPECT_STREQ(pLoaded->Sheet()->GetName(), "S\xEF\xBF\xBD"
                                              "1");
    EXPECT_EQ(DescribeCell(pLoaded->At(0, 0)), "text a\xEF\xBF\xBD");
    EXPECT_STREQ(pLoaded->At(0, 0)->GetStyle()->GetFont(), "F\xEF\xBF\xBDx");
    EXPECT_EQ(DescribeCell(pLoaded->At(0, 1)), "text \xEF\xBF\xBD"
                                           "b");
    EXPECT_EQ(DescribeCell(pLoaded->At(0, 2)), "text \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(DescribeCell(pLoaded->At(0, 3)), "formula =\"A\xEF\xBF\xBD\"");
}

TEST(WorkbookLoad, ColumnWidthsAndRowHeights)
{
    // Widths are in 1/256 of a character. The pixel values expected below fit 7 pixels per
    // character, rounded: 3657 * 7 / 256 is 99.996, so 100, and 2340 gives 64.
    auto ColInfo = [](uint16_t nFirst, uint16_t nLast, uint16_t nWidth) {
        return RecordBytes(0x007D, Concat({Uint16Bytes(nFirst), Uint16Bytes(nLast), Uint16Bytes(nWidth),
                                           Hex("0F 00 00 00 00 00")}));
    };
    // Heights are in twips, and 15 twips make one pixel in the values expected below: 300 gives 20
    // and 450 gives 30. The top bit of miyRw is a flag and not part of the height.
    auto Row = [](uint16_t nRow, uint16_t miyRw) {
        return RecordBytes(0x0208, Concat({Uint16Bytes(nRow), Hex("00 00 01 00"), Uint16Bytes(miyRw),
                                           Hex("00 00 00 00 40 01 0F 00")}));
    };
    const std::unique_ptr<Loaded> pLoaded = Load(
        {}, {WorksheetSubstream(Concat(
                {ColInfo(250, 256, 3657), ColInfo(3, 1, 3657), ColInfo(0, 0, 0xFFFF), ColInfo(10, 10, 2340),
                 // Cut to 11 bytes, as Spreadsheet::WriteExcel writes it.
                 RecordBytes(0x007D, Hex("14 00 15 00 49 0E 0F 00 00 00 00")), Row(0, 300), Row(1, 450),
                 Row(2, 0x8000 | 450), Row(3, 0xFFFF), Row(65535, 15),
                 // Hidden by their flags (fHidden, fDyZero), keeping the size they show when unhidden.
                 RecordBytes(0x007D, Hex("1E 00 1F 00 24 09 0F 00 01 00 00 00")),
                 RecordBytes(0x0208, Hex("0A 00 00 00 01 00 C2 01 00 00 00 00 60 01 0F 00"))}))});
    ASSERT_TRUE(pLoaded->bLoaded);
    const Worksheet* pSheet = pLoaded->Sheet();
    // The record names columns 250 to 256. The part inside the sheet is kept, and 256 is cut off.
    for (uint16_t nColumn = 250; nColumn <= 255; ++nColumn)
        EXPECT_EQ(pSheet->GetColumnWidth(nColumn), 100);
    // The largest width, 0xFFFF, must pass through without overflowing: 65535 * 7 / 256 rounds to
    // 1792.
    EXPECT_EQ(pSheet->GetColumnWidth(0), 1792);
    EXPECT_EQ(pSheet->GetColumnWidth(10), 64);
    EXPECT_EQ(pSheet->GetColumnWidth(20), 100);
    EXPECT_EQ(pSheet->GetColumnWidth(21), 100);
    EXPECT_EQ(pSheet->GetColumnWidth(30), 0);
    EXPECT_EQ(pSheet->GetColumnWidth(31), 0);
    // Six columns from 250 on, then 0, 10, 20, 21, 30 and 31 make 12. The range from 3 down to 1
    // adds nothing, and hidden columns are stored with width 0.
    EXPECT_EQ(pSheet->GetImplementation()->GetColumnWidthMap().size(), 12u);
    EXPECT_EQ(pSheet->GetRowHeight(0), 20);
    EXPECT_EQ(pSheet->GetRowHeight(1), 30);
    EXPECT_EQ(pSheet->GetRowHeight(2), 30);
    // 0xFFFF without its top bit is 32767, and 32767 / 15 is 2184 after rounding.
    EXPECT_EQ(pSheet->GetRowHeight(3), 2184);
    EXPECT_EQ(pSheet->GetRowHeight(65535), 1);
    EXPECT_EQ(pSheet->GetRowHeight(10), 0);
    // The default height is stored too.
    EXPECT_EQ(pSheet->GetImplementation()->GetRowHeightMap().count(0), 1u);
}

// A chart embedded in a worksheet is a nested substream that uses the same record types for its
// own data, so the loader has to skip from its BOF to its EOF.
TEST(WorkbookLoad, EmbeddedChartRecordsAreNoCells)
{
    ObjRecord chartObj(1, BiffStructure::OBJ_TYPE_CHART);
    // The NUMBER at row 0, column 0 would overwrite the sheet's own 1 with 99 if it were read as a
    // cell. The other records would add cells, column widths or row heights, which the checks
    // after the load look for one by one.
    const std::vector<uint8_t> chart = Concat({
        RecordBytes(chartObj),
        XlsBuilder().Bof(0x20).GetBytes(),
        RecordBytes(0x1001, Hex("00 00")),
        RecordBytes(0x0203, CellData(0, 0, 0, DoubleBytes(99))),
        RecordBytes(0x0205, CellData(0, 1, 0, Hex("01 00"))),
        RecordBytes(0x0201, CellData(0, 2, 0)),
        RecordBytes(0x0204, CellData(0, 3, 0, CompressedString("series"))),
        RecordBytes(0x007D, Hex("00 00 FF 00 00 10 0F 00 00 00 00 00")),
        RecordBytes(0x0208, Hex("00 00 00 00 01 00 00 10 00 00 00 00 40 01 0F 00")),
        RecordBytes(0x000A, {}),
    });
    const std::unique_ptr<Loaded> pLoaded = Load(
        {}, {WorksheetSubstream(Concat({RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1))), chart}))});
    ASSERT_TRUE(pLoaded->bLoaded);
    EXPECT_EQ(DescribeCell(pLoaded->At(0, 0)), "number 1");
    const WorksheetImplementation* pSheet = pLoaded->Sheet()->GetImplementation();
    EXPECT_EQ(pSheet->GetCellTable().GetNumCell(), 1u);
    EXPECT_TRUE(pSheet->GetColumnWidthMap().empty());
    EXPECT_TRUE(pSheet->GetRowHeightMap().empty());

    // The chart is not saved: no chart record and no second BOF in the worksheet.
    const std::string sSaved = TemporaryPath("chart-saved.xls");
    ASSERT_TRUE(pLoaded->workbook.Save(sSaved.c_str()));
    CompoundFile compoundFile(512, 64, 4096);
    ASSERT_TRUE(compoundFile.Load(sSaved.c_str()));
    Stream* pStream = compoundFile.GetStream("Workbook");
    ASSERT_NE(pStream, nullptr);
    int nNumBof = 0;
    // Walks the saved stream by header and size. A remainder shorter than a header ends the loop,
    // and an all-zero header still moves forward by its own size, so padding cannot stall it.
    while (GetStreamBytesLeft(pStream) >= BiffRecordHeader::SIZE_ON_DISK) {
        const BiffRecordHeader header = BiffRecordHeader::Read(pStream);
        EXPECT_FALSE(header.nType >= 0x1001 && header.nType <= 0x1062) << header.nType;
        // The comparison adds 1 for a BOF and 0 otherwise. The expected total is 2: the globals
        // and the single worksheet.
        nNumBof += header.nType == BiffRecord::TYPE_BOF;
        pStream->Seek(pStream->GetOffset() + header.nSize);
    }
    EXPECT_EQ(nNumBof, 2);
}

// A worksheet without a usable name gets the first free "SheetN". With "Sheet2" taken, the two
// unnamed sheets become Sheet1 and Sheet3; a second "Same" becomes Sheet1. With no worksheet
// substream at all, a single Sheet1 is made.
TEST(WorkbookLoad, WorksheetNamesFollowTheBoundsheetRecords)
{
    struct Case {
        std::vector<std::string> names;
        int nNumSheet;
        std::vector<std::string> expected;
    } cases[] = {
        {{"Zeta", "Alpha"}, 2, {"Zeta", "Alpha"}},
        {{"Same", "Same"}, 2, {"Same", "Sheet1"}},
        {{"Sheet2"}, 3, {"Sheet2", "Sheet1", "Sheet3"}},
        {{}, 0, {"Sheet1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.size());
        const std::unique_ptr<Loaded> pLoaded =
            Load({}, std::vector<std::vector<uint8_t>>(c.nNumSheet, WorksheetSubstream({})), c.names);
        ASSERT_TRUE(pLoaded->bLoaded);
        // Stops on a wrong count, since the loop below reads a name through each sheet pointer.
        ASSERT_EQ(pLoaded->workbook.GetNumWorksheet(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(pLoaded->Sheet(static_cast<uint16_t>(i))->GetName(), c.expected[i]);
    }
}

TEST(WorkbookLoad, RefusedFilesLeaveANewWorkbook)
{
    Workbook workbook;
    // The extra sheet and style give the failing load something to clear; without them, a Load
    // that did nothing could pass unnoticed.
    workbook.CreateWorksheet();
    workbook.CreateStyle();
    EXPECT_FALSE(workbook.Load(TemporaryPath("missing.xls").c_str()));
    EXPECT_TRUE(IsNewWorkbook(workbook));

    // These bytes are complete and well formed, so the "Book" case can only be refused for the
    // name of its stream.
    const std::vector<uint8_t> whole =
        Concat({XlsBuilder().Globals({"One"}).GetBytes(), WorksheetSubstream({})});
    struct Case {
        const char* szName;
        // The files are all written while the table is built, before the first load, so each needs
        // a file name of its own.
        std::string sPath;
    } cases[] = {
        {"no stream Workbook", XlsBuilder().Bytes(whole).WriteFile("book.xls", "Book")},
        {"empty stream", XlsBuilder().WriteFile("empty.xls")},
        {"worksheets only", XlsBuilder().Bytes(WorksheetSubstream({})).WriteFile("sheets.xls")},
        {"worksheet before the globals",
         XlsBuilder().Bytes(WorksheetSubstream({})).Globals({"One"}).WriteFile("late.xls")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // The workbook is shared by the cases and is new again after each failure, so it is
        // changed before the next load.
        workbook.CreateWorksheet();
        EXPECT_FALSE(workbook.Load(c.sPath.c_str()));
        EXPECT_TRUE(IsNewWorkbook(workbook));
    }
}

// Here the load stops at a failed check instead of just returning false, and the workbook must
// still end up new.
TEST(WorkbookLoad, FailedChecksLeaveANewWorkbook)
{
    // The single shared string has index 0, which makes index 1 in the LABELSST case the first one
    // out of range.
    const std::vector<uint8_t> globals = XlsBuilder().Globals({"One"}, Sst({"a"})).GetBytes();
    struct Case {
        const char* szName;
        // The chart sheet record past the stream declares 8 bytes but has 1. In the padding case
        // the first four zeros look like a header, and the 01 after them is what rules out
        // padding.
        std::vector<uint8_t> bytes;
        // The text FailsCheck looks for. Several entries are spelled as the checked condition
        // itself, so rewording such a condition in the loader means changing it here too.
        const char* szCheck;
    } cases[] = {
        {"chart sheet before the globals", Concat({XlsBuilder().Bof(0x20).Eof().GetBytes(), globals}),
         "false"},
        {"chart sheet without its EOF",
         Concat({globals, XlsBuilder().Bof(0x20).Record(0x1002, Hex("01")).GetBytes()}),
         "GetStreamBytesLeft(m_pStream) >= BiffRecordHeader::SIZE_ON_DISK"},
        {"chart sheet record past the stream",
         Concat({globals, XlsBuilder().Bof(0x20).GetBytes(), Hex("02 10 08 00 01")}),
         "header.nSize <= GetStreamBytesLeft(m_pStream)"},
        {"second globals", Concat({globals, WorksheetSubstream({}), globals}),
         "second workbook-globals substream"},
        {"record outside a substream",
         Concat({globals, WorksheetSubstream({}), RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1)))}),
         "false"},
        {"padding that is not zero", Concat({globals, WorksheetSubstream({}), Hex("00 00 00 00 00 01")}),
         "false"},
        {"LABELSST past the strings",
         Concat({globals, WorksheetSubstream(RecordBytes(0x00FD, CellData(0, 0, 15, Uint32Bytes(1))))}),
         "nSstIndex < m_pGlobals->GetNumSharedString()"},
        {"encrypted",
         Concat({XlsBuilder().Globals({"One"}, RecordBytes(0x002F, Hex("00 00"))).GetBytes(),
                 WorksheetSubstream({})}),
         "encrypted workbook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        Workbook workbook;
        workbook.CreateWorksheet();
        const std::string sPath = XlsBuilder().Bytes(c.bytes).WriteFile("failed.xls");
        EXPECT_TRUE(FailsCheck([&] { workbook.Load(sPath.c_str()); }, c.szCheck));
        EXPECT_TRUE(IsNewWorkbook(workbook));
    }
}

TEST(WorkbookLoad, ChartAndMacroSheetsAreLeftOutUnread)
{
    // Records that would fail their checks if they were decoded: a FONT too
    // short for its name, a BOUNDSHEET with none, an SST whose CONTINUE would
    // be merged, a nested substream with its own EOF.
    const std::vector<uint8_t> undecodable = Concat({
        RecordBytes(0x0031, Hex("C8 00")),
        RecordBytes(0x0085, Hex("00")),
        XlsBuilder().Bof(0x20).Record(0x0031, Hex("00")).Eof().GetBytes(),
        RecordBytes(0x003C, Hex("FF FF FF")),
    });
    // The left-out sheets stand between the two worksheets, so a skipped sheet that used up a name
    // would leave the second worksheet without "Next". The skip also has to count nested BOFs:
    // stopping at the inner EOF would leave the CONTINUE after it outside a substream.
    const std::vector<uint8_t> bytes = Concat({
        XlsBuilder().Globals({"Data", "Next"}).GetBytes(),
        WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1)))),
        XlsBuilder().Bof(0x20).Bytes(undecodable).Eof().GetBytes(),
        XlsBuilder().Bof(0x40).Bytes(undecodable).Eof().GetBytes(),
        WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(2)))),
    });
    Workbook workbook;
    ASSERT_TRUE(workbook.Load(XlsBuilder().Bytes(bytes).WriteFile("left-out.xls").c_str()));
    ASSERT_EQ(workbook.GetNumWorksheet(), 2);
    // The BOUNDSHEETs give no positions, so the worksheets take the names in record order.
    EXPECT_STREQ(workbook.GetWorksheetByIndex(0)->GetName(), "Data");
    EXPECT_STREQ(workbook.GetWorksheetByIndex(1)->GetName(), "Next");
    EXPECT_EQ(workbook.GetWorksheetByIndex(1)->GetCell(0, 0)->GetFloat(), 2);
}

TEST(WorkbookLoad, TrailingZeroPaddingEndsTheStream)
{
    // One and 3 bytes are too short for a record header, 4 is exactly one header of zeros, and
    // 5000 is a long run of them.
    for (const size_t nPadding : {size_t(1), size_t(3), size_t(4), size_t(5000)}) {
        SCOPED_TRACE(nPadding);
        const std::vector<uint8_t> bytes =
            Concat({XlsBuilder().Globals({"Padded"}).GetBytes(),
                    WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1)))),
                    std::vector<uint8_t>(nPadding, 0)});
        Workbook workbook;
        EXPECT_TRUE(workbook.Load(XlsBuilder().Bytes(bytes).WriteFile("padded.xls").c_str()));
        EXPECT_STREQ(workbook.GetWorksheetByIndex(0)->GetName(), "Padded");
        EXPECT_EQ(workbook.GetWorksheetByIndex(0)->GetCell(0, 0)->GetFloat(), 1);
    }
}

TEST(WorkbookLoad, LoadedWorksheetsKeepTheirRecords)
{
    // The record type 0x1234 has no meaning to these tests; it shows that an unfamiliar record
    // does not make the load fail.
    const std::unique_ptr<Loaded> pLoaded = Load({}, {WorksheetSubstream(RecordBytes(0x1234, Hex("01")))});
    ASSERT_TRUE(pLoaded->bLoaded);
    // The casts check the dynamic types: after a load, the sheet and the globals have to be the
    // Biff classes and not just their model bases.
    EXPECT_NE(dynamic_cast<BiffWorksheet*>(pLoaded->Sheet()), nullptr);
    EXPECT_NE(dynamic_cast<BiffWorkbookGlobals*>(pLoaded->workbook.GetWorkbookGlobals()), nullptr);
}
