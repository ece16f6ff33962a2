/*
 * Builds workbooks through the model, saves them as .xls files, loads them back and compares the
 * two sides. Fill makes the content of the first test, Describe turns a workbook into a list of
 * text lines, and WithoutDefaultHeights takes out the height lines a load can add, so that one
 * EXPECT_EQ compares whole workbooks. The first test also saves the loaded workbook and loads that
 * again, to see that nothing drifts. The second puts pictures over rows and columns of size 0 and
 * checks position and size field by field as well.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lodepng.h>

#include "TestSupport.h"
#include "model/Cell.h"
#include "model/CellTable.h"
#include "model/Color.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// Two styles match when font, size, bold, italic, underline and both colours agree. A style
// property that is not joined in here can get lost in a round trip without a test failing.
std::string StyleText(const Style* pStyle)
{
    return std::string(pStyle->GetFont()) + " " + std::to_string(pStyle->GetSize()) +
           (pStyle->GetBold() ? " bold" : "") + (pStyle->GetItalic() ? " italic" : "") + " u" +
           std::to_string(pStyle->GetUnderline()) + " " + ColourText(pStyle->GetColor()) + " on " +
           ColourText(pStyle->GetBackgroundColor());
}

// Everything the model holds, as text, in a fixed order.
std::vector<std::string> Describe(const Workbook& workbook)
{
    std::vector<std::string> lines;
    // Styles are listed by index, so a load that drops, adds or reorders one changes the lines
    // even if the cells still look the same.
    for (uint16_t i = 0; i < workbook.GetNumStyle(); ++i)
        lines.push_back("style " + StyleText(workbook.GetStyleByIndex(i)));
    for (uint16_t s = 0; s < workbook.GetNumWorksheet(); ++s) {
        Worksheet* pSheet = workbook.GetWorksheetByIndex(s);
        const WorksheetImplementation* pImplementation = pSheet->GetImplementation();
        lines.push_back(std::string("sheet ") + pSheet->GetName());
        for (const auto& entry : pImplementation->GetColumnWidthMap())
            lines.push_back("width " + std::to_string(entry.first) + " " + std::to_string(entry.second));
        for (const auto& entry : pImplementation->GetRowHeightMap())
            lines.push_back("height " + std::to_string(entry.first) + " " + std::to_string(entry.second));
        // The lines follow the table's own iteration order. The lists are compared element by
        // element, so both tables must walk their cells in the same order, not just hold the same
        // cells.
        for (const CellTable::Item& item : pImplementation->GetCellTable()) {
            const Cell* pCell = item.pCell;
            std::string sValue;
            switch (pCell->GetType()) {
            case Cell::TYPE_STRING:
                sValue = std::string("text ") + pCell->GetString();
                break;
            case Cell::TYPE_FLOAT:
                // std::to_string writes six decimals: 1.25 becomes "1.250000", and a difference
                // behind the sixth decimal does not show. -1e300 is written out in digits, without
                // an exponent.
                sValue = "number " + std::to_string(pCell->GetFloat());
                break;
            case Cell::TYPE_BOOLEAN:
                sValue = pCell->GetBoolean() ? "true" : "false";
                break;
            case Cell::TYPE_FORMULA:
                // The formula is compared by its text alone; no calculated result takes part.
                sValue = std::string("formula ") + pCell->GetFormula();
                break;
            default:
                // A cell with a style and no value still gets a line, so losing it changes the
                // list. Fill makes such a cell at 7,7.
                sValue = "empty";
            }
            lines.push_back("cell " + std::to_string(item.coordinate.nX) + "," +
                            std::to_string(item.coordinate.nY) + " " + sValue + " / " +
                            StyleText(pCell->GetStyle()));
        }
        for (uint16_t p = 0; p < pSheet->GetNumPicture(); ++p) {
            const Picture* pPicture = pSheet->GetPictureByIndex(p);
            // The picture's bytes go in as a hash to keep the line short. std::hash promises equal
            // results for equal input only within one run of the program, so these lines can be
            // compared with each other but not stored as expected text. The string is built with
            // its size, so zero bytes in the data do not end it.
            lines.push_back(
                "picture " + std::to_string(pPicture->GetFormat()) + " " +
                std::to_string(pPicture->GetDataSize()) + " at " + std::to_string(pPicture->GetX()) + "+" +
                std::to_string(pPicture->GetSubX()) + "," + std::to_string(pPicture->GetY()) + "+" +
                std::to_string(pPicture->GetSubY()) + " size " + std::to_string(pPicture->GetWidth()) + "x" +
                std::to_string(pPicture->GetHeight()) + " bytes " +
                std::to_string(std::hash<std::string>()(std::string(
                    reinterpret_cast<const char*>(pPicture->GetData()), pPicture->GetDataSize()))));
        }
    }
    return lines;
}

std::string PngFile()
{
    // lodepng takes RGBA with 8 bits a channel by default, so 30 x 20 pixels need 30 * 20 * 4 =
    // 2400 bytes. Keep this size in step with the width and height given to encode.
    std::vector<unsigned char> pixels(30 * 20 * 4, 0x80);
    std::vector<unsigned char> png;
    lodepng::encode(png, pixels, 30, 20);
    const std::string sPath = TemporaryPath("round-trip.png");
    WriteFile(sPath, std::vector<uint8_t>(png.begin(), png.end()));
    return sPath;
}

// Expects a workbook that already has a worksheet at index 0. It returns void because ASSERT_NE
// compiles only in such functions; a failed one ends Fill, not the test that called it.
void Fill(Workbook& workbook)
{
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    pFirst->SetName("Prices");
    Worksheet* pSecond = workbook.CreateWorksheet();
    pSecond->SetName("Other sheet");
    // The third worksheet gets neither name nor cells, so the name it was created with and an
    // empty sheet make the trip too.
    workbook.CreateWorksheet();

    Style* pBold = workbook.CreateStyle();
    pBold->SetFont("Courier New");
    pBold->SetSize(22);
    pBold->SetBold(true);
    pBold->SetUnderline(Style::UNDERLINE_DOUBLE);
    pBold->SetColor(Color(201, 17, 3));
    Style* pFilled = workbook.CreateStyle();
    pFilled->SetItalic(true);
    pFilled->SetBackgroundColor(Color(12, 240, 99));
    pFilled->SetUnderline(Style::UNDERLINE_SINGLE_ACCOUNTING);

    // The three escaped bytes are the euro sign in UTF-8, U+20AC, which does not fit in one byte
    // per character. The second worksheet holds the same text again.
    pFirst->GetCell(0, 0)->SetString("Apples \xE2\x82\xAC");
    pFirst->GetCell(0, 0)->SetStyle(pBold);
    pFirst->GetCell(1, 0)->SetFloat(1.25);
    pFirst->GetCell(2, 0)->SetFloat(-1e300);
    pFirst->GetCell(3, 0)->SetBoolean(true);
    pFirst->GetCell(4, 0)->SetBoolean(false);
    pFirst->GetCell(4, 0)->SetStyle(pFilled);
    pFirst->GetCell(5, 0)->SetFormula("=B1*12+SUM(B1:C1)");
    // The sheet name has a space in it, so the formula must quote it.
    pFirst->GetCell(6, 0)->SetFormula("='Other sheet'!A1&\"x\"");
    pFirst->GetCell(7, 7)->SetStyle(pFilled);
    pFirst->GetCell(0, 3)->SetString("");
    pFirst->SetColumnWidth(1, 100);
    // Column 255 and, below, row 65535 are the last ones an .xls worksheet can have, counted from
    // 0.
    pFirst->SetColumnWidth(255, 3);
    pFirst->SetRowHeight(2, 45);
    pFirst->SetRowHeight(65535, 1);
    pSecond->GetCell(0, 0)->SetFloat(42);
    pSecond->GetCell(0, 1)->SetString("Apples \xE2\x82\xAC");

    Picture* pPng = pSecond->CreatePicture(PngFile().c_str());
    ASSERT_NE(pPng, nullptr);
    pPng->SetX(2);
    pPng->SetSubX(10);
    pPng->SetY(3);
    pPng->SetSubY(5);
    pPng->SetWidth(150);
    pPng->SetHeight(70);
    // Only Y is set on the JPEG, so its other offsets and its size stay as CreatePicture left
    // them.
    Picture* pJpeg = pSecond->CreatePicture(
        (std::string(QUILLMARSH_SOURCE_DIR) + "/tests/data/php/picture-24x16.jpg").c_str());
    ASSERT_NE(pJpeg, nullptr);
    pJpeg->SetY(10);
}

// Rows that hold cells come back with a stored height, the default one too.
std::vector<std::string> WithoutDefaultHeights(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& sLine : lines) {
        // The space in " 20" is part of the match: "height 0 20" is dropped, "height 5 120" is
        // kept. substr runs only for lines that start with "height ", so they are long enough to
        // take three characters off the end.
        if (sLine.compare(0, 7, "height ") != 0 || sLine.substr(sLine.size() - 3) != " 20")
            kept.push_back(sLine);
    }
    return kept;
}

}  // namespace

TEST(WorkbookRoundTrip, SavedWorkbooksLoadBackTheSame)
{
    Workbook original;
    Fill(original);
    const std::string sPath = TemporaryPath("round-trip.xls");
    ASSERT_TRUE(original.Save(sPath.c_str()));
    Workbook loaded;
    ASSERT_TRUE(loaded.Load(sPath.c_str()));
    std::vector<std::string> originalLines = Describe(original);
    std::vector<std::string> loadedLines = Describe(loaded);
    EXPECT_EQ(WithoutDefaultHeights(loadedLines), WithoutDefaultHeights(originalLines));
    // The comparison above would also pass if both sides had no pictures, so their number is
    // checked by itself.
    EXPECT_EQ(std::count_if(loadedLines.begin(), loadedLines.end(),
                            [](const std::string& sLine) { return sLine.compare(0, 8, "picture ") == 0; }),
              2);

    // Loading again, and saving what was loaded, changes nothing.
    const std::string sAgain = TemporaryPath("round-trip-again.xls");
    ASSERT_TRUE(loaded.Save(sAgain.c_str()));
    Workbook again;
    ASSERT_TRUE(again.Load(sAgain.c_str()));
    // No filter is needed here: the heights that the first load brought in are in both lists.
    EXPECT_EQ(Describe(again), loadedLines);
    // This workbook already holds a loaded file. Loading into it must replace that content; if it
    // added to it, the sheets would be listed twice.
    ASSERT_TRUE(again.Load(sPath.c_str()));
    EXPECT_EQ(Describe(again), loadedLines);
}

// Columns and rows of size 0 are hidden in the file and load back with size
// 0, so a picture over them or starting in one keeps its place and size.
TEST(WorkbookRoundTrip, PicturesOverHiddenRowsAndColumnsKeepTheirPlaceAndSize)
{
    struct PictureCase {
        const char* szName;
        uint16_t nX, nSubX, nY, nSubY, nWidth, nHeight;
    };
    // Rows 1, 3 and 4 and columns 1 to 3 are hidden below. With rows of 20, the first picture
    // covers row 2, passes rows 3 and 4 at no height and ends after rows 5 to 8: 20 + 0 + 0 + 80 =
    // 100. The fifth ends exactly on the line between row 0 and hidden row 1, where its end could
    // be counted to either.
    const PictureCase cases[] = {
        {"a 100-pixel picture over one hidden row", 0, 0, 2, 0, 30, 100},
        {"across hidden columns and rows", 0, 10, 0, 5, 200, 100},
        {"starting in a hidden column and row", 1, 0, 1, 0, 50, 40},
        {"inside a hidden column and row", 3, 0, 3, 0, 0, 0},
        {"ending on the far side of a line before hidden ones", 0, 0, 0, 0, 64, 20},
        {"starting right of hidden columns", 4, 12, 5, 3, 70, 25},
    };
    Workbook original;
    Worksheet* pSheet = original.GetWorksheetByIndex(0);
    for (const uint16_t nColumn : {1, 2, 3})
        pSheet->SetColumnWidth(nColumn, 0);
    for (const uint16_t nRow : {1, 3, 4})
        pSheet->SetRowHeight(nRow, 0);
    // A hidden row that holds a cell.
    pSheet->GetCell(0, 3)->SetFloat(3);
    const std::string sPng = PngFile();
    for (const PictureCase& c : cases) {
        Picture* pPicture = pSheet->CreatePicture(sPng.c_str());
        ASSERT_NE(pPicture, nullptr);
        pPicture->SetX(c.nX);
        pPicture->SetSubX(c.nSubX);
        pPicture->SetY(c.nY);
        pPicture->SetSubY(c.nSubY);
        pPicture->SetWidth(c.nWidth);
        pPicture->SetHeight(c.nHeight);
    }
    const std::string sPath = TemporaryPath("hidden-lines.xls");
    ASSERT_TRUE(original.Save(sPath.c_str()));
    Workbook loaded;
    ASSERT_TRUE(loaded.Load(sPath.c_str()));
    EXPECT_EQ(WithoutDefaultHeights(Describe(loaded)), WithoutDefaultHeights(Describe(original)));
    const Worksheet* pLoaded = loaded.GetWorksheetByIndex(0);
    // Column 2 lies between two other hidden columns, and row 3 holds a cell, so neither may come
    // back with a default size.
    EXPECT_EQ(pLoaded->GetColumnWidth(2), 0);
    EXPECT_EQ(pLoaded->GetRowHeight(3), 0);
    // Stops the test before the loop indexes cases with a picture that has no case. Pictures are
    // expected back in the order they were created.
    ASSERT_EQ(pLoaded->GetNumPicture(), sizeof(cases) / sizeof(cases[0]));
    for (uint16_t i = 0; i < pLoaded->GetNumPicture(); ++i) {
        const Picture* pPicture = pLoaded->GetPictureByIndex(i);
        const PictureCase& c = cases[i];
        EXPECT_EQ(std::vector<uint16_t>({pPicture->GetX(), pPicture->GetSubX(), pPicture->GetY(),
                                         pPicture->GetSubY(), pPicture->GetWidth(), pPicture->GetHeight()}),
                  std::vector<uint16_t>({c.nX, c.nSubX, c.nY, c.nSubY, c.nWidth, c.nHeight}))
            << c.szName;
    }
}
