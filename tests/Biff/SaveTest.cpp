// Whole files written by Workbook::Save, judged by python3-olefile with an
// independent walk of the stream's records, and by python3-xlrd.

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/HiddenLinesWorkbook.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Color.h"
#include "model/ImageFixtures.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

// Splits on line feeds. A final line feed adds no empty last line, so output ending in one
// compares equal to a plain list of its lines; blank lines in the middle are kept, and empty text
// gives an empty vector.
std::vector<std::string> Lines(const std::string& sText)
{
    std::vector<std::string> lines;
    std::istringstream stream(sText);
    for (std::string sLine; std::getline(stream, sLine);)
        lines.push_back(sLine);
    return lines;
}

// Keeps the order of the input. A line shorter than the prefix just compares unequal, because
// compare takes what there is from position 0. Callers put the trailing space in the prefix so
// that one keyword cannot match a longer one.
std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& sPrefix)
{
    std::vector<std::string> selected;
    for (const std::string& sLine : lines) {
        if (sLine.compare(0, sPrefix.size(), sPrefix) == 0)
            selected.push_back(sLine);
    }
    return selected;
}

// Declared apart from the definition so that the attribute can be attached; the compiler then
// checks the arguments of each call against its format string, as it does for printf.
std::string Format(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* szFormat, ...)
{
    // vsnprintf cuts a longer line to 511 characters and the terminator without any error, so an
    // expected line beyond that would fail its comparison. Enlarge this before testing longer cell
    // texts.
    char szLine[512];
    va_list arguments;
    va_start(arguments, szFormat);
    std::vsnprintf(szLine, sizeof(szLine), szFormat, arguments);
    va_end(arguments);
    return szLine;
}

// "record TYPE SIZE" for every record our writers make for the workbook, as
// the walk prints them: GetTotalSize must be what lands in the stream.
std::vector<std::string> OurRecordLines(Workbook& workbook)
{
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    // Save has already filled these tables when SaveAndWalk gets here; starting from empty ones
    // makes this pass independent of it. The pass then fills them again, so the string and picture
    // counts that tests read after SaveAndWalk are those of this pass.
    pGlobals->ClearSaveTables();
    const std::vector<Worksheet*> worksheets = workbook.GetImplementation()->GetWorksheetVector();
    std::vector<std::unique_ptr<BiffRecordList>> lists;
    // The worksheets are written before the globals, although they follow them in the stream:
    // writing a sheet gets the globals object to work with, and each sheet's stream size must be
    // set before the globals are written.
    for (Worksheet* pWorksheet : worksheets) {
        lists.push_back(std::make_unique<BiffRecordList>());
        BiffWorksheet::Write(static_cast<BiffWorksheet*>(pWorksheet), pGlobals, lists.back().get());
        static_cast<BiffWorksheet*>(pWorksheet)->SetStreamSize(lists.back()->GetSize());
    }
    auto pGlobalsList = std::make_unique<BiffRecordList>();
    EXPECT_TRUE(BiffWorkbookGlobals::Write(pGlobals, worksheets, pGlobalsList.get()));
    // Puts the globals at the front, so that the lines come out in the order of the stream. The
    // worksheets keep the order of the vector.
    lists.insert(lists.begin(), std::move(pGlobalsList));
    std::vector<std::string> lines;
    for (const std::unique_ptr<BiffRecordList>& pList : lists) {
        for (uint32_t i = 0; i < pList->GetNumRecord(); ++i) {
            const BiffRecord* pRecord = pList->GetRecordByIndex(i);
            // Type as four upper-case hex digits and size in decimal, the exact form of the walk's
            // lines, since the two lists are compared as text.
            lines.push_back(Format("record %04X %u", pRecord->GetType(), pRecord->GetTotalSize()));
        }
    }
    return lines;
}

// Saves the workbook and checks everything the walk of its stream reports;
// returns the walk's lines.
std::vector<std::string> SaveAndWalk(Workbook& workbook, const std::string& sPath)
{
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so work only in
    // void functions. After a failed save the steps below still run and may report more failures.
    EXPECT_TRUE(workbook.Save(sPath.c_str()));
    const std::vector<std::string> walk =
        Lines(TestSupport::RunPythonTool("xls_file_check.py", {"walk", sPath}));
    EXPECT_EQ(LinesStartingWith(walk, "record "), OurRecordLines(workbook));
    const std::vector<uint8_t> bytes = TestSupport::ReadFile(sPath);
    for (const std::string& sLine : walk) {
        if (sLine.compare(0, 8, "largest ") == 0)
            EXPECT_LE(std::stoul(sLine.substr(8)), BiffRecord::MAX_DATA_SIZE);
        else if (sLine.compare(0, 11, "boundsheet ") == 0)
            EXPECT_EQ(sLine.substr(sLine.size() - 7), " at-bof") << sLine;
        else if (sLine.compare(0, 7, "extsst ") == 0)
            EXPECT_EQ(sLine.substr(sLine.size() - 11), " on-strings") << sLine;
        else if (sLine.compare(0, 6, "xfcrc ") == 0)
            EXPECT_EQ(sLine.substr(sLine.size() - 6), " match") << sLine;
        else if (sLine.compare(0, 4, "end ") == 0) {
            // The line carries two numbers, the size of the stream and the bytes the walk covered.
            // They must agree: a record with a wrong length would make the walk stop short of the
            // end or run past it.
            std::istringstream numbers(sLine.substr(4));
            uint64_t nStreamSize = 0, nWalked = 0;
            numbers >> nStreamSize >> nWalked;
            EXPECT_EQ(nStreamSize, nWalked);
        }
    }
    // The loop above judges only the lines that are there, so a walk without a checksum line would
    // pass it. This demands exactly one.
    EXPECT_EQ(LinesStartingWith(walk, "xfcrc ").size(), 1u);
    return walk;
}

std::vector<std::string> DumpWithXlrd(const std::string& sPath)
{
    return Lines(TestSupport::RunPythonTool("xls_file_check.py", {"xlrd", sPath}));
}

// Font heights are in twips, 15 for each unit of the model's size: size 14 gives 210. The default
// font's 220 is no multiple of 15, which is why the tests spell out the Calibri line by hand.
// Callers expect colour 32767 where no colour was set.
std::string FontLine(const char* szName, int nSize, bool bBold, bool bItalic, int nUnderlineType, int nColour)
{
    return Format("font %s %d %d %d %d %d", szName, nSize * 15, bBold ? 700 : 400, bItalic ? 1 : 0,
                  nUnderlineType, nColour);
}

const char* const DUMMY_FONT_LINE = "font Dummy Font 0 400 0 0 0";  // xlrd's placeholder for FONT index 4

// 17 significant digits are enough to tell any two doubles apart, so equal text means an equal
// value to the last bit. The value 0.1 appears as 0.10000000000000001.
std::string NumberLine(int nRow, int nColumn, double fValue, int nXf)
{
    return Format("cell %d %d number %.17g %d", nRow, nColumn, fValue, nXf);
}

// Returns the path by value. Callers pass its c_str() straight on to CreatePicture, which is sound
// because the temporary string lives until the end of the full expression.
std::string WritePicture(const std::string& sName, const std::vector<uint8_t>& bytes)
{
    const std::string sPath = TestSupport::TemporaryPath(sName);
    TestSupport::WriteFile(sPath, bytes);
    return sPath;
}

// The bytes of the drawing group in the stream: 98 fixed, 69 per picture and
// the pictures, under a header per 8224-byte piece.
std::string DrawingGroupLine(const std::vector<size_t>& pictureSizes)
{
    size_t nData = 98;
    for (size_t nSize : pictureSizes)
        nData += 69 + nSize;
    // Adding 8223 before dividing rounds the number of pieces up. One picture of 10000 bytes gives
    // 98 + 69 + 10000 = 10167 bytes of data, which need 2 pieces, so the line says 10167 + 8 =
    // 10175.
    return Format("record 00EB %zu", nData + 4 * ((nData + 8223) / 8224));
}

}  // namespace

TEST(Save, NewWorkbook)
{
    Workbook workbook;
    const std::string sPath = TestSupport::TemporaryPath("new.xls");
    const std::vector<std::string> walk = SaveAndWalk(workbook, sPath);
    EXPECT_EQ(LinesStartingWith(walk, "boundsheet "), std::vector<std::string>{"boundsheet Sheet1 at-bof"});
    EXPECT_TRUE(LinesStartingWith(walk, "extsst ").empty());
    // The 16 XF records have indices 0 to 15, and a cell without a style of its own uses number
    // 15. Styles that a test creates therefore start at 16, which the later tests count on.
    EXPECT_EQ(DumpWithXlrd(sPath), (std::vector<std::string>{"sheet Sheet1", "font Calibri 220 400 0 0 32767",
                                                             FontLine("Arial", 14, false, false, 0, 32767),
                                                             "xfs 16", "fill 15 0 0"}));
}

// The expected dump grows beside the model, one line for each thing set, so a change here must
// keep the order of xlrd's dump: for each sheet its cells by row and column, its columns and its
// rows, then the fonts, the XF count and the fills of the whole workbook.
TEST(Save, CellsStylesSizesAndNamesAsXlrdReadsThem)
{
    Workbook workbook;
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    // The names cover a letter that fits in one byte of a compressed BIFF string, characters that
    // need 16 bits, and an emoji that takes a pair of UTF-16 units. The formulas below refer to
    // the sheets by these names.
    ASSERT_TRUE(pFirst->SetName("Pr\xC3\xA4ise"));
    Worksheet* pSecond = workbook.CreateWorksheet();
    ASSERT_TRUE(pSecond->SetName("\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"));
    Worksheet* pThird = workbook.CreateWorksheet();
    ASSERT_TRUE(pThird->SetName("My Sheet"));

    // Styles 1-5, each setting other attributes; style 3 names FONT 5.
    struct StyleCase {
        const char* szFont;
        uint8_t nSize;
        bool bBold, bItalic;
        int32_t nUnderline;
        int nUnderlineType;
        bool bColour;
        Color colour;
        int nColour;
        bool bFill;
        Color fill;
        int nFill;
    };
    // Some colours are not in the default palette and must land on a close entry: (10, 10, 10)
    // becomes 8, black, (0, 0, 130) becomes 18 and (200, 200, 200) becomes 22. The underline type
    // is the number in the file, 33 and 34 being the accounting forms.
    const StyleCase styles[] = {
        {"Arial", 14, true, false, Style::UNDERLINE_NONE, 0, true, Color(255, 0, 0), 10, false,
         Color(0, 0, 0), 0},
        {"Times New Roman", 20, false, true, Style::UNDERLINE_SINGLE, 1, false, Color(0, 0, 0), 32767, true,
         Color(255, 255, 0), 13},
        {"Courier New", 10, true, true, Style::UNDERLINE_DOUBLE, 2, true, Color(0, 0, 130), 18, true,
         Color(0, 128, 0), 17},
        {"M\xC3\xA4rz", 96, false, false, Style::UNDERLINE_SINGLE_ACCOUNTING, 33, true, Color(10, 10, 10), 8,
         false, Color(0, 0, 0), 0},
        {"Calibri", 11, false, false, Style::UNDERLINE_DOUBLE_ACCOUNTING, 34, false, Color(0, 0, 0), 32767,
         true, Color(200, 200, 200), 22},
    };
    std::vector<std::string> fontLines{"font Calibri 220 400 0 0 32767",
                                       FontLine("Arial", 14, false, false, 0, 32767)};
    std::vector<std::string> fillLines{"fill 15 0 0"};
    for (const StyleCase& s : styles) {
        Style* pStyle = workbook.CreateStyle();
        pStyle->SetFont(s.szFont);
        pStyle->SetSize(s.nSize);
        pStyle->SetBold(s.bBold);
        pStyle->SetItalic(s.bItalic);
        pStyle->SetUnderline(s.nUnderline);
        // The setters are called only when the case asks for a colour, since an unset text colour
        // must come out as 32767 and an unset background as no fill, not as black.
        if (s.bColour)
            pStyle->SetColor(s.colour);
        if (s.bFill)
            pStyle->SetBackgroundColor(s.fill);
        fontLines.push_back(FontLine(s.szFont, s.nSize, s.bBold, s.bItalic, s.nUnderlineType, s.nColour));
        // The size is taken before the line is added. With only the default fill in the list the
        // first style gets 15 + 1 = 16, the XF index its cells must show.
        fillLines.push_back(Format("fill %zu %d %d", 15 + fillLines.size(), s.bFill ? 1 : 0, s.nFill));
    }
    // BIFF font numbering leaves out 4. The default font, Arial and styles 1 and 2 take 0 to 3,
    // the placeholder goes in at 4, and style 3 moves on to 5.
    fontLines.insert(fontLines.begin() + 4, DUMMY_FONT_LINE);

    std::vector<std::string> first{"sheet Pr\xC3\xA4ise"};
    const char* const texts[] = {"M\xC3\xA4rz \xC3\x9C"
                                 "ber",
                                 "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xF0\x9F\x98\x80 smile", ""};
    // GetCell takes the column first and then the row, while the dump prints the row first. The
    // literal above is split before "ber" because b and e are hex digits and would be read as part
    // of the escape \x9C.
    for (int i = 0; i < 4; ++i) {
        pFirst->GetCell(uint16_t(i), 0)->SetString(texts[i]);
        first.push_back(Format("cell 0 %d text %s 15", i, texts[i]));
    }
    const double numbers[] = {1.5, -2, 0.1, 1e300, 123456789.25};
    for (int i = 0; i < 5; ++i) {
        Cell* pCell = pFirst->GetCell(uint16_t(i), 1);
        pCell->SetFloat(numbers[i]);
        // Style 0 is the default, so the styles made above are numbers 1 to 5. Cell i gets style i
        // + 1 and is expected with XF 16 + i.
        pCell->SetStyle(workbook.GetStyleByIndex(uint16_t(i + 1)));
        first.push_back(NumberLine(1, i, numbers[i], 16 + i));
    }
    pFirst->GetCell(0, 2)->SetBoolean(true);
    pFirst->GetCell(1, 2)->SetBoolean(false);
    pFirst->GetCell(2, 2)->SetStyle(workbook.GetStyleByIndex(2));
    // Merely asking for a cell creates it, and it is written as a blank with the default XF.
    // Column 4 of this row is never asked for, so the dump has no line for it.
    pFirst->GetCell(3, 2);
    pFirst->GetCell(5, 2);
    first.insert(first.end(), {"cell 2 0 bool 1 15", "cell 2 1 bool 0 15", "cell 2 2 blank - 17",
                               "cell 2 3 blank - 15", "cell 2 5 blank - 15"});
    const char* const formulas[] = {
        "=1+2-3*4/5^6&\"a\"",
        "=(1<2)+(1<=2)+(1=2)+(1>=2)+(1>2)+(1<>2)",
        "='My Sheet'!A1+'\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80'!B2:C3",
        "=SUM(A2:E2)+Pr\xC3\xA4ise!A2",
    };
    for (int i = 0; i < 4; ++i) {
        pFirst->GetCell(uint16_t(i), 3)->SetFormula(formulas[i]);
        first.push_back(NumberLine(3, i, 0, 15));  // no cached results are written
    }
    // Widths are pixels turned into 1/256 of a 7-pixel character, rounded down: 100 * 256 / 7
    // gives 3657 and 64 gives 2340. 2000 would give 73142 and is held at 65280, which is 255
    // characters.
    pFirst->SetColumnWidth(0, 100);
    pFirst->SetColumnWidth(1, 64);
    pFirst->SetColumnWidth(2, 2000);
    first.insert(first.end(), {"col 0 3657", "col 1 2340", "col 2 65280"});
    // Heights are 15 twips a pixel: 20 gives 300 and 33 gives 495. 600 would give 9000 and is held
    // at 8192. Row 0 was not set and shows the default of 300.
    pFirst->SetRowHeight(1, 20);
    pFirst->SetRowHeight(2, 600);
    pFirst->SetRowHeight(3, 33);
    first.insert(first.end(), {"row 0 300", "row 1 300", "row 2 8192", "row 3 495"});

    // Column 255 is the last one a BIFF8 sheet can have. The rows before 2000 hold nothing and so
    // get no row line.
    pSecond->GetCell(255, 2000)->SetString("M\xC3\xA4rz \xC3\x9C"
                                           "ber");
    const std::vector<std::string> second{"sheet \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
                                          "cell 2000 255 text M\xC3\xA4rz \xC3\x9C"
                                          "ber 15",
                                          "row 2000 300"};

    const std::string sPath = TestSupport::TemporaryPath("cells.xls");
    const std::vector<std::string> walk = SaveAndWalk(workbook, sPath);
    // The 3-D references make SUPBOOK and EXTERNSHEET.
    EXPECT_EQ(LinesStartingWith(walk, "record 01AE ").size(), 1u);
    // The formulas name three different sheets, one of them their own, yet a single record of each
    // kind must serve them all.
    EXPECT_EQ(LinesStartingWith(walk, "record 0017 ").size(), 1u);

    std::vector<std::string> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("sheet My Sheet");
    expected.insert(expected.end(), fontLines.begin(), fontLines.end());
    expected.push_back("xfs 21");
    expected.insert(expected.end(), fillLines.begin(), fillLines.end());
    EXPECT_EQ(DumpWithXlrd(sPath), expected);
    // Saving printed each formula afresh; the text itself is unchanged.
    EXPECT_STREQ(pFirst->GetCell(2, 3)->GetFormula(), formulas[2]);
    // A second save, with the tables the first one left behind, writes the same file.
    const std::string sAgain = TestSupport::TemporaryPath("cells-again.xls");
    ASSERT_TRUE(workbook.Save(sAgain.c_str()));
    EXPECT_EQ(TestSupport::ReadFile(sAgain), TestSupport::ReadFile(sPath));
}

TEST(Save, ManyCellsAndStrings)
{
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    std::vector<std::string> expected{"sheet Sheet1"};
    // 100 000 cells in 1 000 rows; every tenth is one of 10 000 distinct strings.
    for (uint16_t nRow = 0; nRow < 1000; ++nRow) {
        for (uint16_t nColumn = 0; nColumn < 100; ++nColumn) {
            // Distinct for each cell, from 0 to 99999, so no two strings are equal and the shared
            // string table cannot merge them. The range is too wide for uint16_t. Halves of these
            // numbers are exact in a double.
            const uint32_t n = nRow * 100u + nColumn;
            if (nColumn % 10 == 0) {
                // Long enough that the table spans many CONTINUE records.
                const std::string sText = "string number " + std::to_string(n) + " \xC3\xA4";
                pWorksheet->GetCell(nColumn, nRow)->SetString(sText.c_str());
                expected.push_back(Format("cell %u %u text %s 15", nRow, nColumn, sText.c_str()));
            } else {
                pWorksheet->GetCell(nColumn, nRow)->SetFloat(n * 0.5);
                expected.push_back(NumberLine(nRow, nColumn, n * 0.5, 15));
            }
        }
    }
    for (uint16_t nRow = 0; nRow < 1000; ++nRow)
        expected.push_back(Format("row %u 300", nRow));
    expected.insert(expected.end(), {"font Calibri 220 400 0 0 32767",
                                     FontLine("Arial", 14, false, false, 0, 32767), "xfs 16", "fill 15 0 0"});

    const std::string sPath = TestSupport::TemporaryPath("many.xls");
    const std::vector<std::string> walk = SaveAndWalk(workbook, sPath);
    EXPECT_EQ(workbook.GetWorkbookGlobals()->GetNumSharedString(), 10000u);
    const std::vector<std::string> sst = LinesStartingWith(walk, "record 00FC ");
    ASSERT_EQ(sst.size(), 1u);
    // The 12 characters skipped are the prefix "record 00FC ", which leaves the size. That size
    // covers the record with its continuations, so the table must fill more than 20 full records.
    EXPECT_GT(std::stoul(sst[0].substr(12)), 20 * BiffRecord::MAX_DATA_SIZE);
    // The index has one entry for each group of strings. With 10 000 strings a group holds 10000 /
    // 128 + 1 = 79, and 126 groups would reach only 9954, hence 127.
    EXPECT_EQ(LinesStartingWith(walk, "extsst "), std::vector<std::string>{"extsst 127 on-strings"});
    EXPECT_EQ(DumpWithXlrd(sPath), expected);
}

TEST(Save, PicturesEnterTheDrawingGroupOncePerSave)
{
    Workbook workbook;
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    Worksheet* pSecond = workbook.CreateWorksheet();
    const std::vector<uint8_t> png = ImageFixtures::MakePng(200, 100);
    const std::vector<uint8_t> jpeg = ImageFixtures::MakeJpeg(40, 30, 3);
    // Big enough that the drawing group continues over several records.
    const std::vector<uint8_t> bigPng = ImageFixtures::MakePng(300, 300);
    ASSERT_NE(pFirst->CreatePicture(WritePicture("a.png", png).c_str()), nullptr);
    Picture* pJpeg = pFirst->CreatePicture(WritePicture("b.jpg", jpeg).c_str());
    ASSERT_NE(pJpeg, nullptr);
    // Column 4, row 2. Columns are 64 pixels wide and rows 20 high, so its 40 x 30 pixels end at
    // 40/64 of column 4, which is 640 of 1024, and at 10/20 of row 3, which is 128 of 256. A
    // picture that ends exactly on a row's edge is expected at 256 of that row, not at 0 of the
    // next.
    pJpeg->SetX(4);
    pJpeg->SetY(2);
    ASSERT_NE(pSecond->CreatePicture(WritePicture("c.png", bigPng).c_str()), nullptr);
    pSecond->GetCell(0, 0)->SetString("beside a picture");

    const std::string sPath = TestSupport::TemporaryPath("pictures.xls");
    const std::vector<std::string> walk = SaveAndWalk(workbook, sPath);
    EXPECT_EQ(LinesStartingWith(walk, "record 00EB "),
              std::vector<std::string>{DrawingGroupLine({png.size(), jpeg.size(), bigPng.size()})});
    // The drawing group is one record for the whole workbook, but each picture has its own
    // MSODRAWING and OBJ in its worksheet, three of each over the two sheets.
    EXPECT_EQ(LinesStartingWith(walk, "record 00EC ").size(), 3u);
    EXPECT_EQ(LinesStartingWith(walk, "record 005D ").size(), 3u);
    // xlrd walks each MSODRAWING's OfficeArt records and each OBJ.
    EXPECT_EQ(TestSupport::RunPythonTool("xlrd_drawing_dump.py", {sPath}),
              "anchor 0 0 0 0 3 128 4 256\nobj 8 0\n"
              "anchor 4 0 2 0 4 640 3 128\nobj 8 1\n"
              "anchor 0 0 0 0 4 704 14 256\nobj 8 0\n");

    // Saving again gives the same bytes; a purged picture leaves the store.
    const std::vector<uint8_t> firstBytes = TestSupport::ReadFile(sPath);
    ASSERT_TRUE(workbook.Save(sPath.c_str()));
    EXPECT_EQ(TestSupport::ReadFile(sPath), firstBytes);
    // Takes the PNG off the first sheet. The group must shrink by that picture's bytes and its 69
    // of overhead, and the entries drop from three to two.
    pFirst->PurgePicture(0);
    const std::vector<std::string> again = SaveAndWalk(workbook, sPath);
    EXPECT_EQ(LinesStartingWith(again, "record 00EB "),
              std::vector<std::string>{DrawingGroupLine({jpeg.size(), bigPng.size()})});
    EXPECT_EQ(workbook.GetWorkbookGlobals()->GetNumPictureEntry(), 2u);
}

// Only the first worksheet is selected and shown, so a spreadsheet
// application does not group the sheets; rows and columns of size 0 are
// hidden, a hidden row keeping 300 twips for when it is shown again.
TEST(Save, OneSelectedWorksheetAndHiddenLinesAsXlrdReadsThem)
{
    Workbook workbook;
    TestSupport::AddHiddenLines(workbook);
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    // Across, the three visible columns before F take 192 pixels; the remaining 8 of 100 are 81.92
    // of 1024, rounded to 82. Down, the four visible rows before row 7 take 80; the remaining 20
    // of 30 are 170.67 of 256, rounded to 171.
    ASSERT_NE(pFirst->CreatePicture(WritePicture("hidden.png", ImageFixtures::MakePng(200, 100)).c_str()),
              nullptr);

    const std::string sPath = TestSupport::TemporaryPath("hidden-lines.xls");
    SaveAndWalk(workbook, sPath);
    EXPECT_EQ(Lines(TestSupport::RunPythonTool("xlrd_sheet_view.py", {sPath})),
              (std::vector<std::string>{"sheet 0 selected 1 visible 1", "col 2 width 0 hidden 1",
                                        "col 3 width 0 hidden 1", "col 5 width 3657 hidden 0",
                                        "row 1 height 300 hidden 1", "row 4 height 300 hidden 1",
                                        "row 6 height 450 hidden 0", "sheet 1 selected 0 visible 0",
                                        "row 0 height 300 hidden 1", "sheet 2 selected 0 visible 0"}));
    // The picture's 200 x 100 pixels pass the hidden lines as if they were
    // not there: to 8 of column F's 100 pixels and 20 of row 7's 30.
    EXPECT_EQ(TestSupport::RunPythonTool("xlrd_drawing_dump.py", {sPath}),
              "anchor 0 0 0 0 5 82 6 171\nobj 8 0\n");
}

// A path that cannot be opened is reported by the return value, whereas content that cannot be
// written throws, as the last test shows. Nothing may create "missing" in the temporary directory.
TEST(Save, ToAPathThatCannotBeOpenedReturnsFalse)
{
    Workbook workbook;
    EXPECT_FALSE(workbook.Save((TestSupport::TemporaryPath("missing") + "/dir/book.xls").c_str()));
}

// A save over an existing workbook that fails while the file is written (a
// file-size limit, its signal ignored, in a child) leaves the old workbook
// loadable byte for byte, with nothing beside it; the same save without the
// limit replaces it, keeping its mode.
TEST(Save, FailingWhileWritingKeepsTheWorkbookItWouldReplace)
{
    // A directory of its own, so that listing it later shows whether the save left another file
    // beside the workbook.
    const std::string sDirectory = TestSupport::TemporaryPath("replaced");
    ASSERT_EQ(mkdir(sDirectory.c_str(), 0700), 0);
    const std::string sPath = sDirectory + "/book.xls";
    Workbook old;
    old.GetWorksheetByIndex(0)->SetName("Old");
    old.GetWorksheetByIndex(0)->GetCell(0, 0)->SetString("old text");
    ASSERT_TRUE(old.Save(sPath.c_str()));
    // An unusual mode, which a newly created file would hardly have by chance; finding it after
    // the last save shows that it was carried over.
    ASSERT_EQ(chmod(sPath.c_str(), 0604), 0);
    const std::vector<uint8_t> oldBytes = TestSupport::ReadFile(sPath);

    Workbook workbook;
    for (uint16_t nRow = 0; nRow < 2000; ++nRow)
        workbook.GetWorksheetByIndex(0)->GetCell(0, nRow)->SetFloat(nRow);
    // The size limit and the ignored signal belong to the whole process, and a lowered hard limit
    // cannot normally be raised again, so they are set in a child. Its exit status is 0 when Save
    // returned false as hoped, 1 when it succeeded and 100 when the limit could not be set up.
    const int nStatus = TestSupport::RunInChildProcess([&] {
        // Past the old file's size, well short of the new one's.
        const struct rlimit limit = {rlim_t(oldBytes.size() + 512), rlim_t(oldBytes.size() + 512)};
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error, which Save then has to handle.
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 100;
        return workbook.Save(sPath.c_str()) ? 1 : 0;
    });
    EXPECT_EQ(nStatus, 0);
    EXPECT_EQ(TestSupport::ReadFile(sPath), oldBytes);
    EXPECT_EQ(TestSupport::DirectoryEntries(sDirectory), std::vector<std::string>{"book.xls"});
    Workbook loaded;
    ASSERT_TRUE(loaded.Load(sPath.c_str()));
    EXPECT_STREQ(loaded.GetWorksheetByIndex(0)->GetName(), "Old");
    EXPECT_STREQ(loaded.GetWorksheetByIndex(0)->GetCell(0, 0)->GetString(), "old text");

    ASSERT_TRUE(workbook.Save(sPath.c_str()));
    // Also proves the premise of the child's run: the new file is bigger than the limit, so that
    // save could not have been completed in place.
    EXPECT_GT(TestSupport::ReadFile(sPath).size(), oldBytes.size() + 512);
    struct stat status = {};
    ASSERT_EQ(stat(sPath.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and keeps the permissions.
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(TestSupport::DirectoryEntries(sDirectory), std::vector<std::string>{"book.xls"});
}

// A save that fails part way (in the worksheets, in the globals or while the
// records are written) throws before the file exists and keeps nothing: the
// next save, of the mended workbook, starts afresh.
TEST(Save, FailureLeavesNoFileAndTheNextSaveStartsAfresh)
{
    // 3001 numbers and 3000 plus signs. As BIFF tokens they take about 3001 * 3 + 3000 = 12003
    // bytes, well over the 8224 that one record holds.
    std::string sLongFormula = "=1";
    for (int i = 0; i < 3000; ++i)
        sLongFormula += "+1";
    struct FailureCase {
        const char* szName;
        std::function<void(Worksheet*)> spoil;
        std::function<void(Worksheet*)> mend;
        uint32_t nStrings;
    };
    // The expected count is that of the mended workbook: "kept" alone, or with "good text" in the
    // first case. The name of 300 characters exceeds a length field of one byte. The lambda that
    // captures by reference needs sLongFormula to outlive this table.
    const FailureCase cases[] = {
        {"text that is not UTF-8", [](Worksheet* p) { p->GetCell(1, 1)->SetString("bad \xC3 text"); },
         [](Worksheet* p) { p->GetCell(1, 1)->SetString("good text"); }, 2},
        {"a formula string that is not UTF-8",
         [](Worksheet* p) { p->GetCell(3, 3)->SetFormula("=\"bad \xC3\"&\"x\""); },
         [](Worksheet* p) { p->GetCell(3, 3)->SetFloat(1); }, 1},
        {"a worksheet name too long for BOUNDSHEET",
         [](Worksheet* p) { p->SetName(std::string(300, 'n').c_str()); },
         [](Worksheet* p) { p->SetName("Mended"); }, 1},
        {"a formula too long for one record",
         [&](Worksheet* p) { p->GetCell(2, 2)->SetFormula(sLongFormula.c_str()); },
         [](Worksheet* p) { p->GetCell(2, 2)->SetFormula("=1+1"); }, 1},
    };
    for (const FailureCase& c : cases) {
        Workbook workbook;
        Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
        // The string and the picture give the failing save something to enter in the shared
        // tables, which is what the next save must not find there.
        pWorksheet->GetCell(0, 0)->SetString("kept");
        const std::string sPng = WritePicture("failed-save.png", ImageFixtures::MakePng(8, 8));
        ASSERT_NE(pWorksheet->CreatePicture(sPng.c_str()), nullptr);
        c.spoil(pWorksheet);
        const std::string sPath = TestSupport::TemporaryPath("failed-save.xls");
        // All the cases use this path, and each ends with a successful save. Without the removal
        // the check that no file exists would find the previous case's workbook.
        std::remove(sPath.c_str());
        // UTF8-CPP's own exceptions pass unchanged, the failed checks throw std::runtime_error.
        EXPECT_THROW(workbook.Save(sPath.c_str()), std::exception) << c.szName;
        EXPECT_EQ(std::fopen(sPath.c_str(), "rb"), nullptr) << c.szName;

        c.mend(pWorksheet);
        // The walk is compared with records made from cleared tables, so a string or picture left
        // over from the failed save would show up as a different record size.
        SaveAndWalk(workbook, sPath);
        EXPECT_EQ(workbook.GetWorkbookGlobals()->GetNumSharedString(), c.nStrings) << c.szName;
        EXPECT_EQ(workbook.GetWorkbookGlobals()->GetNumPictureEntry(), 1u) << c.szName;
    }
}
