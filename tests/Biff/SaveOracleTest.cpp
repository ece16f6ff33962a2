/*
 * Each table of values, styles, formulas, line sizes or pictures serves twice: a builder feeds its
 * input fields to the library, and the tests compare its expected fields with the facts a reader
 * lists for the saved file. The builders run on first use and keep the path, with the image bytes
 * where hashes are compared later. Tables, sheets, formula rows and images are tied together by
 * index, so reordering one of them shifts what the others refer to. The last two tests build
 * workbooks of their own.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/HiddenLinesWorkbook.h"
#include "OracleTools.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Color.h"
#include "model/ImageFixtures.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

// Whole files saved through the public API, judged by Apache POI and by
// LibreOffice: each workbook is saved once per test program and each reader
// runs in a test of its own, so ctest runs the slow readers side by side.
namespace {

const char* const NUMBERS_SHEET = "Zahlen äöü";
const char* const CJK_SHEET = "数据 シート";
const char* const FORMULA_SHEET = "Formeln 😀";

// One style as set through the API, followed by the same style as each reader reports it. A pixel
// counts as 15 twips and a point as 20, so size 30 is expected as 450 twips and as 22.5pt. The two
// accounting underlines keep codes of their own in POI but come back from LibreOffice as plain
// single and double.
struct StyleCase {
    const char* szFont;
    uint8_t nSize;  // pixels
    bool bBold;
    bool bItalic;
    int32_t nUnderline;
    bool bHasColor;
    Color color;
    bool bHasBackground;
    Color background;
    // As the readers give them back.
    int nTwips;
    int nPoiUnderline;
    int nPoiColor;  // palette index, 0x7FFF automatic
    int nPoiFill;   // palette index of a solid fill
    const char* szFodsSize;
    const char* szFodsUnderline;
    const char* szFodsColor;
    const char* szFodsBackground;
};

// Style k + 1 of the workbook (style 0 is the default); style 4 takes FONT
// record 5, past the index the file format leaves out.
const StyleCase STYLES[] = {
    {"Arial", 20, true, false, Style::UNDERLINE_NONE, true, Color(255, 0, 0), false, Color(0, 0, 0), 300, 0,
     10, 64, "15pt", "none", "#ff0000", "transparent"},
    {"Times New Roman", 16, false, true, Style::UNDERLINE_SINGLE, true, Color(0, 0, 255), true,
     Color(255, 255, 0), 240, 1, 12, 13, "12pt", "single", "#0000ff", "#ffff00"},
    {"Courier New", 12, true, true, Style::UNDERLINE_DOUBLE, true, Color(0, 128, 0), true,
     Color(192, 192, 192), 180, 2, 17, 22, "9pt", "double", "#008000", "#c0c0c0"},
    {"Verdana", 24, false, false, Style::UNDERLINE_SINGLE_ACCOUNTING, true, Color(128, 0, 0), true,
     Color(0, 255, 255), 360, 0x21, 16, 15, "18pt", "single", "#800000", "#00ffff"},
    {"Georgia", 30, true, false, Style::UNDERLINE_DOUBLE_ACCOUNTING, true, Color(255, 0, 255), true,
     Color(0, 0, 128), 450, 0x22, 14, 18, "22.5pt", "double", "#ff00ff", "#000080"},
    {"DejaVu Sans", 10, false, false, Style::UNDERLINE_NONE, false, Color(0, 0, 0), true, Color(0, 255, 0),
     150, 0, 0x7FFF, 11, "7.5pt", "none", "", "#00ff00"},
};
constexpr int NUM_STYLE = sizeof(STYLES) / sizeof(STYLES[0]);

// A cell's input and its expected csv text. nType picks the field that counts: szText for strings,
// fValue for numbers and for booleans, where nonzero means true.
struct ValueCase {
    int nSheet, nRow, nColumn;
    uint32_t nType;
    double fValue;
    const char* szText;
    int nStyle;         // into STYLES, -1 for the default style
    const char* szCsv;  // LibreOffice's csv field
};

// Several entries are operands of FORMULAS, such as A3 = 3 and B3 = 4 on sheet 0, so changing a
// value here can change a result expected there. The number of entries also enters the csv cell
// count.
const ValueCase VALUES[] = {
    {0, 0, 0, Cell::TYPE_FLOAT, 1.5, "", 0, "1.5"},
    {0, 0, 1, Cell::TYPE_FLOAT, -2, "", 1, "-2"},
    {0, 0, 2, Cell::TYPE_FLOAT, 1e10, "", 2, "10000000000"},
    {0, 0, 3, Cell::TYPE_FLOAT, 0.125, "", 3, "0.125"},
    {0, 0, 4, Cell::TYPE_FLOAT, 123456789, "", 4, "123456789"},
    {0, 0, 5, Cell::TYPE_BOOLEAN, 1, "", 5, "1"},
    {0, 1, 0, Cell::TYPE_STRING, 0, "Grüße, Öl & Maß", -1, "Grüße, Öl & Maß"},
    {0, 1, 1, Cell::TYPE_STRING, 0, "漢字かなカナ", 1, "漢字かなカナ"},
    {0, 1, 2, Cell::TYPE_STRING, 0, "𝄞 clef 😀", -1, "𝄞 clef 😀"},
    {0, 1, 3, Cell::TYPE_BOOLEAN, 0, "", -1, "0"},
    {0, 2, 0, Cell::TYPE_FLOAT, 3, "", -1, "3"},
    {0, 2, 1, Cell::TYPE_FLOAT, 4, "", -1, "4"},
    {1, 0, 0, Cell::TYPE_FLOAT, 10, "", -1, "10"},
    {1, 0, 1, Cell::TYPE_FLOAT, 20, "", -1, "20"},
    {1, 1, 0, Cell::TYPE_STRING, 0, "text", 5, "text"},
    {1, 1, 1, Cell::TYPE_FLOAT, 2.5, "", -1, "2.5"},
    {2, 0, 1, Cell::TYPE_FLOAT, 5, "", -1, "5"},
    {2, 1, 1, Cell::TYPE_FLOAT, 6, "", -1, "6"},
};

// One formula in four forms: as entered, as each reader spells it, and its result. Entry i sits in
// row i of column 0 on sheet 2.
struct FormulaCase {
    const char* szText;    // set on the cell; rows of the formula sheet, column 0
    const char* szPoi;     // getCellFormula
    const char* szFods;    // LibreOffice's ODF formula
    const char* szResult;  // LibreOffice's recalculated result in the csv
};

const FormulaCase FORMULAS[] = {
    {"='Zahlen äöü'!A3+'数据 シート'!A1", "'Zahlen äöü'!A3+'数据 シート'!A1",
     "of:=[$'Zahlen äöü'.A3]+[$'数据 シート'.A1]", "13"},
    {"='Zahlen äöü'!A3-'数据 シート'!B1", "'Zahlen äöü'!A3-'数据 シート'!B1",
     "of:=[$'Zahlen äöü'.A3]-[$'数据 シート'.B1]", "-17"},
    {"='数据 シート'!A1*'数据 シート'!B2", "'数据 シート'!A1*'数据 シート'!B2",
     "of:=[$'数据 シート'.A1]*[$'数据 シート'.B2]", "25"},
    {"='数据 シート'!B1/'Zahlen äöü'!B3", "'数据 シート'!B1/'Zahlen äöü'!B3",
     "of:=[$'数据 シート'.B1]/[$'Zahlen äöü'.B3]", "5"},
    {"='Zahlen äöü'!B3^2", "'Zahlen äöü'!B3^2", "of:=[$'Zahlen äöü'.B3]^2", "16"},
    {"='Zahlen äöü'!A2&'数据 シート'!A2", "'Zahlen äöü'!A2&'数据 シート'!A2",
     "of:=[$'Zahlen äöü'.A2]&[$'数据 シート'.A2]", "Grüße, Öl & Maßtext"},
    {"=1<2", "1<2", "of:=1<2", "1"},
    {"=2<=1", "2<=1", "of:=2<=1", "0"},
    {"=B1=5", "B1=5", "of:=[.B1]=5", "1"},
    {"=B1>=6", "B1>=6", "of:=[.B1]>=6", "0"},
    {"=B2>B1", "B2>B1", "of:=[.B2]>[.B1]", "1"},
    {"=B1<>B2", "B1<>B2", "of:=[.B1]<>[.B2]", "1"},
    // Left to right, no precedence.
    {"=1+2*3", "(1+2)*3", "of:=(1+2)*3", "9"},
    {"=SUM('Zahlen äöü'!A3:B3)", "SUM('Zahlen äöü'!A3:B3)", "of:=SUM([$'Zahlen äöü'.A3:.B3])", "7"},
    {"=SUM('Zahlen äöü:数据 シート'!A1)", "SUM('Zahlen äöü':'数据 シート'!A1)",
     "of:=SUM([$'Zahlen äöü'.A1:$'数据 シート'.A1])", "11.5"},
    {"='Formeln 😀'!B1+A1", "'Formeln 😀'!B1+A1", "of:=[$'Formeln 😀'.B1]+[.A1]", "18"},
};
constexpr int NUM_FORMULA = sizeof(FORMULAS) / sizeof(FORMULAS[0]);

// A column width or row height in pixels and the number expected in the file. Columns count 256
// units per 7 pixels, so 100 pixels give 3657; rows count 15 twips per pixel, so 40 pixels give
// 600. The clamped cases end at 65280 and 8192.
struct LineCase {
    int nSheet;
    bool bColumn;
    uint16_t nIndex;
    uint16_t nPixels;
    int nFile;  // coldx or miyRw as POI reads it
};

// 2000-pixel columns and 600-pixel rows do not fit their fields and are clamped.
const LineCase LINES[] = {
    {0, true, 0, 100, 3657}, {0, true, 1, 2000, 65280}, {0, true, 3, 30, 1097},
    {0, false, 1, 40, 600},  {0, false, 2, 600, 8192},  {0, false, 5, 25, 375},
};

// A picture's pixel size and position, and the anchor they should produce. dx counts 1024ths of
// its column and dy 256ths of its row. The 50 x 30 picture starts 8 pixels into column 4, so dx1 =
// 8 / 64 * 1024 = 128, and ends at pixel 58, so dx2 = 928. An edge that falls exactly on a cell
// border stays in the cell before it with the full fraction: 100 pixels of height end at row 4, dy
// 256, not at row 5, dy 0.
struct PictureCase {
    int nSheet;
    bool bPng;
    unsigned nWidth, nHeight;
    uint16_t nX, nSubX, nY, nSubY;
    // The anchor, for default columns of 64 and rows of 20 pixels.
    int col1, dx1, row1, dy1, col2, dx2, row2, dy2;
};

// Three pictures on each of two worksheets, every one a different image.
const PictureCase PICTURES[] = {
    {0, true, 200, 100, 0, 0, 0, 0, 0, 0, 0, 0, 3, 128, 4, 256},
    {0, false, 50, 30, 4, 8, 2, 4, 4, 128, 2, 51, 4, 928, 3, 179},
    {0, true, 30, 30, 1, 0, 10, 0, 1, 0, 10, 0, 1, 480, 11, 128},
    {1, false, 80, 60, 2, 0, 3, 0, 2, 0, 3, 0, 3, 256, 5, 256},
    {1, true, 64, 20, 6, 0, 0, 0, 6, 0, 0, 0, 6, 1024, 0, 256},
    {1, false, 40, 40, 0, 0, 8, 0, 0, 0, 8, 0, 0, 640, 9, 256},
};
constexpr int NUM_PICTURE = sizeof(PICTURES) / sizeof(PICTURES[0]);

std::vector<uint8_t> PictureBytes(const PictureCase& picture, int nIndex)
{
    // The JPEGs alternate between colour and grey so no two images are alike.
    return picture.bPng ? ImageFixtures::MakePng(picture.nWidth, picture.nHeight)
                        : ImageFixtures::MakeJpeg(picture.nWidth, picture.nHeight, nIndex % 2 ? 3 : 1);
}

// CreatePicture takes a path, so the bytes go to a temporary file first. A failure is recorded but
// does not stop the caller, which has to check for nullptr before using the result. Names must
// differ within a test program, or one picture's file replaces another's.
Picture* AddPicture(Worksheet* pWorksheet, const std::vector<uint8_t>& bytes, const std::string& sName)
{
    const std::string sPath = TestSupport::TemporaryPath(sName);
    TestSupport::WriteFile(sPath, bytes);
    Picture* pPicture = pWorksheet->CreatePicture(sPath.c_str());
    EXPECT_NE(pPicture, nullptr) << sName;
    return pPicture;
}

// The rich workbook: three sheets of values, styles, formulas, widths and
// heights, and on the CJK sheet a 200x100 PNG at A1 and a JPEG.
struct RichFile {
    std::string sPath;
    std::vector<uint8_t> png;
    std::vector<uint8_t> jpeg;
};

// Builds and saves the file on the first call and returns the same object afterwards, so a failure
// while building is reported in whichever test calls first.
const RichFile& Rich()
{
    // The checks inside are EXPECT and not ASSERT, because ASSERT returns without a value and this
    // lambda has to return the file.
    static const RichFile file = [] {
        RichFile rich;
        rich.sPath = TestSupport::TemporaryPath("rich.xls");
        Workbook workbook;
        // The array position is the nSheet of the tables, so creation order has to match it.
        Worksheet* pSheets[3] = {workbook.GetWorksheetByIndex(0), workbook.CreateWorksheet(),
                                 workbook.CreateWorksheet()};
        EXPECT_TRUE(pSheets[0]->SetName(NUMBERS_SHEET));
        EXPECT_TRUE(pSheets[1]->SetName(CJK_SHEET));
        EXPECT_TRUE(pSheets[2]->SetName(FORMULA_SHEET));

        // Collected in table order, so that the nStyle of a value can index this vector directly.
        std::vector<Style*> styles;
        for (const StyleCase& styleCase : STYLES) {
            Style* pStyle = workbook.CreateStyle();
            pStyle->SetFont(styleCase.szFont);
            pStyle->SetSize(styleCase.nSize);
            pStyle->SetBold(styleCase.bBold);
            pStyle->SetItalic(styleCase.bItalic);
            pStyle->SetUnderline(styleCase.nUnderline);
            // An unset colour is a case of its own: the last style never calls SetColor and is
            // expected to read back as automatic, not as black.
            if (styleCase.bHasColor)
                pStyle->SetColor(styleCase.color);
            if (styleCase.bHasBackground)
                pStyle->SetBackgroundColor(styleCase.background);
            styles.push_back(pStyle);
        }
        for (const ValueCase& value : VALUES) {
            // GetCell takes the column first, while the table and the readers' Cell lookups give
            // the row first.
            Cell* pCell = pSheets[value.nSheet]->GetCell(value.nColumn, value.nRow);
            if (value.nType == Cell::TYPE_FLOAT)
                pCell->SetFloat(value.fValue);
            else if (value.nType == Cell::TYPE_BOOLEAN)
                pCell->SetBoolean(value.fValue != 0);
            else
                pCell->SetString(value.szText);
            if (value.nStyle >= 0) {
                EXPECT_TRUE(pCell->SetStyle(styles[value.nStyle]));
            }
        }
        // These go into column 0 of the sheet whose column 1 holds the values 5 and 6, which are
        // the B1 and B2 that the comparisons refer to.
        for (int i = 0; i < NUM_FORMULA; ++i)
            pSheets[2]->GetCell(0, uint16_t(i))->SetFormula(FORMULAS[i].szText);
        for (const LineCase& line : LINES) {
            if (line.bColumn)
                pSheets[line.nSheet]->SetColumnWidth(line.nIndex, line.nPixels);
            else
                pSheets[line.nSheet]->SetRowHeight(line.nIndex, line.nPixels);
        }

        rich.png = ImageFixtures::MakePng(200, 100);
        rich.jpeg = ImageFixtures::MakeJpeg(48, 32, 3);
        AddPicture(pSheets[1], rich.png, "rich.png");
        Picture* pJpeg = AddPicture(pSheets[1], rich.jpeg, "rich.jpg");
        // Moved off A1, where the PNG stays, so that the two pictures have different anchors. The
        // tests look for column 4 and row 6.
        if (pJpeg != nullptr) {
            pJpeg->SetX(4);
            pJpeg->SetY(6);
        }
        EXPECT_TRUE(workbook.Save(rich.sPath.c_str()));
        return rich;
    }();
    return file;
}

struct PictureFile {
    std::string sPath;
    std::vector<std::vector<uint8_t>> images;  // by PICTURES entry
};

// Like Rich, builds its file once and keeps it for later calls.
const PictureFile& Pictures()
{
    static const PictureFile file = [] {
        PictureFile pictures;
        pictures.sPath = TestSupport::TemporaryPath("pictures.xls");
        Workbook workbook;
        Worksheet* pSheets[2] = {workbook.GetWorksheetByIndex(0), workbook.CreateWorksheet()};
        pSheets[0]->GetCell(0, 0)->SetString("first");
        pSheets[1]->GetCell(0, 0)->SetString("second");
        for (int i = 0; i < NUM_PICTURE; ++i) {
            const PictureCase& picture = PICTURES[i];
            // Stored before the picture is created, so images[i] still belongs to PICTURES[i] when
            // creation fails and the loop moves on.
            pictures.images.push_back(PictureBytes(picture, i));
            Picture* pPicture = AddPicture(pSheets[picture.nSheet], pictures.images.back(),
                                           "picture-" + std::to_string(i) + (picture.bPng ? ".png" : ".jpg"));
            if (pPicture == nullptr)
                continue;
            // The size is not passed in anywhere, so these values must have been taken from the
            // image file itself.
            EXPECT_EQ(pPicture->GetWidth(), picture.nWidth);
            EXPECT_EQ(pPicture->GetHeight(), picture.nHeight);
            pPicture->SetX(picture.nX);
            pPicture->SetSubX(picture.nSubX);
            pPicture->SetY(picture.nY);
            pPicture->SetSubY(picture.nSubY);
        }
        EXPECT_TRUE(workbook.Save(pictures.sPath.c_str()));
        return pictures;
    }();
    return file;
}

// Three worksheets, of which only the first is selected; on it hidden
// columns C and D and rows 2 and 5 (row 5 holding a cell) under a 200 x 100
// picture at A1, which the anchor takes past them: to 8 of column F's 100
// pixels (dx 82) and 20 of row 7's 30 (dy 171).
const std::string& HiddenLines()
{
    static const std::string sPath = [] {
        const std::string sFile = TestSupport::TemporaryPath("hidden-lines.xls");
        Workbook workbook;
        // Has to come before the picture is added, so that the widths, heights and hidden lines
        // its anchor depends on are in place. Columns A, B and E take 192 of the 200 pixels and F
        // the last 8: 8 / 100 * 1024 rounds to 82. Rows 1, 3, 4 and 6 take 80 of the 100, and row
        // 7 the last 20: 20 / 30 * 256 rounds to 171.
        TestSupport::AddHiddenLines(workbook);
        // Gives the third sheet a visible row to contrast with the hidden ones.
        workbook.GetWorksheetByIndex(2)->GetCell(1, 1)->SetFloat(2);
        AddPicture(workbook.GetWorksheetByIndex(0), ImageFixtures::MakePng(200, 100), "hidden-lines.png");
        EXPECT_TRUE(workbook.Save(sFile.c_str()));
        return sFile;
    }();
    return sPath;
}

// Facts are looked up by text, so numeric keys pass through here.
std::string Str(int n)
{
    return std::to_string(n);
}

// Accepts the text only when strtod consumes all of it, so "12abc" and an empty string fail the
// test. The value parsed up to that point is returned even then, and the caller carries on with
// it.
double Number(const std::string& sText)
{
    char* pEnd = nullptr;
    const double fValue = std::strtod(sText.c_str(), &pEnd);
    EXPECT_TRUE(!sText.empty() && *pEnd == '\0') << sText;
    return fValue;
}

// LibreOffice's height for the rows a file leaves out (12.8 points), which
// it also leaves out of its own file after the last row with content.
constexpr double LIBREOFFICE_DEFAULT_ROW_HEIGHT = 0.178;

// The column or row fact of LibreOffice's listing, which gives runs of equal
// lines, that covers the line; nullptr when none does.
const OracleTools::Fact* FindFodsLine(const OracleTools::Facts& fods, bool bColumn, int nSheet, int nIndex)
{
    const char* szStart = bColumn ? "col" : "row";
    for (const OracleTools::Fact* pLine : fods.All(bColumn ? "column" : "row", {{"sheet", Str(nSheet)}})) {
        const long long nStart = pLine->GetInt(szStart);
        if (nStart <= nIndex && nIndex < nStart + pLine->GetInt("repeat"))
            return pLine;
    }
    return nullptr;
}

// The width of a column or the height of a row in LibreOffice's listing.
double FodsLineSize(const OracleTools::Facts& fods, bool bColumn, int nSheet, int nIndex)
{
    if (const OracleTools::Fact* pLine = FindFodsLine(fods, bColumn, nSheet, nIndex))
        return pLine->GetDouble(bColumn ? "width" : "height");
    // Only rows may be absent from the listing. A missing column is a test failure and counts as 0
    // wide, while a missing row gets the default height, 12.8 / 72 = 0.178 inches.
    EXPECT_FALSE(bColumn) << "no column " << nIndex << " on sheet " << nSheet;
    return bColumn ? 0 : LIBREOFFICE_DEFAULT_ROW_HEIGHT;
}

}  // namespace

// Checks what was stored, read without LibreOffice's conversions: cell types, XF indexes, font
// fields, formula text, raw line sizes, anchors and image bytes.
TEST(SaveOracle, RichWorkbookInPoi)
{
    const OracleTools::Facts poi = OracleTools::PoiDump(Rich().sPath);
    const char* const names[] = {NUMBERS_SHEET, CJK_SHEET, FORMULA_SHEET};
    ASSERT_EQ(poi.All("sheet").size(), 3u);
    for (int s = 0; s < 3; ++s)
        EXPECT_NE(poi.Find("sheet", {{"index", Str(s)}, {"name", names[s]}}), nullptr) << names[s];

    for (const ValueCase& value : VALUES) {
        const OracleTools::Fact* pCell = poi.Cell(value.nSheet, value.nRow, value.nColumn);
        // ASSERT, since the lines below dereference the pointer; a missing cell ends the test
        // here.
        ASSERT_NE(pCell, nullptr) << value.szCsv;
        if (value.nType == Cell::TYPE_FLOAT) {
            EXPECT_EQ(pCell->Get("type"), "NUMERIC");
            // Compared exactly, without a tolerance: the file has to keep the double that was set.
            EXPECT_EQ(Number(pCell->Get("value")), value.fValue);
        } else if (value.nType == Cell::TYPE_BOOLEAN) {
            EXPECT_EQ(pCell->Get("type"), "BOOLEAN");
            EXPECT_EQ(pCell->Get("value"), value.fValue != 0 ? "TRUE" : "FALSE");
        } else {
            EXPECT_EQ(pCell->Get("type"), "STRING");
            EXPECT_EQ(pCell->Get("value"), value.szText);
        }
        // Style k (0 the default) is cell XF 15 + k.
        EXPECT_EQ(pCell->GetInt("xf"), 15 + value.nStyle + 1) << value.szCsv;
        // The default style has no entry in STYLES, and -1 must not be used as an index.
        if (value.nStyle < 0)
            continue;
        const StyleCase& style = STYLES[value.nStyle];
        EXPECT_EQ(pCell->Get("font"), style.szFont);
        // In twips, so the 20-pixel Arial is 300.
        EXPECT_EQ(pCell->GetInt("height"), style.nTwips) << style.szFont;
        EXPECT_EQ(pCell->GetInt("bold"), style.bBold) << style.szFont;
        EXPECT_EQ(pCell->GetInt("italic"), style.bItalic) << style.szFont;
        EXPECT_EQ(pCell->GetInt("underline"), style.nPoiUnderline) << style.szFont;
        EXPECT_EQ(pCell->GetInt("color"), style.nPoiColor) << style.szFont;
        EXPECT_EQ(pCell->GetInt("pattern"), style.bHasBackground ? 1 : 0) << style.szFont;
        // The fill colour is compared only for a solid pattern; without a background, pattern 0
        // already says what matters.
        if (style.bHasBackground) {
            EXPECT_EQ(pCell->GetInt("fill"), style.nPoiFill) << style.szFont;
        }
    }

    for (int i = 0; i < NUM_FORMULA; ++i) {
        const OracleTools::Fact* pCell = poi.Cell(2, i, 0);
        ASSERT_NE(pCell, nullptr) << FORMULAS[i].szText;
        EXPECT_EQ(pCell->Get("type"), "FORMULA");
        EXPECT_EQ(pCell->Get("value"), FORMULAS[i].szPoi);
        // POI's own evaluation of the stored tokens agrees with LibreOffice's.
        std::string sEval = pCell->Get("eval");
        // The expected results use the csv spelling, in which booleans are 1 and 0.
        if (sEval == "TRUE" || sEval == "FALSE")
            sEval = sEval == "TRUE" ? "1" : "0";
        char* pEnd = nullptr;
        const double fEval = std::strtod(sEval.c_str(), &pEnd);
        // Numeric results are compared as numbers, so 13 and 13.0 would agree. The & formula
        // yields text, which strtod does not consume, and is compared as a string.
        if (!sEval.empty() && *pEnd == '\0') {
            EXPECT_DOUBLE_EQ(fEval, Number(FORMULAS[i].szResult)) << FORMULAS[i].szText;
        } else {
            EXPECT_EQ(sEval, FORMULAS[i].szResult) << FORMULAS[i].szText;
        }
    }

    for (const LineCase& line : LINES) {
        const OracleTools::Fact* pFact =
            line.bColumn ? poi.Find("column", {{"sheet", Str(line.nSheet)}, {"col", Str(line.nIndex)}})
                         : poi.Find("row", {{"sheet", Str(line.nSheet)}, {"row", Str(line.nIndex)}});
        ASSERT_NE(pFact, nullptr) << line.nPixels;
        EXPECT_EQ(pFact->GetInt(line.bColumn ? "width" : "height"), line.nFile) << line.nPixels;
    }
    // Columns never set keep the default; rows with cells are 20 pixels.
    EXPECT_EQ(poi.All("column", {{"sheet", "1"}}).size(), 0u);
    // Exactly the columns 0, 1 and 3 from LINES: column 2 lies between them but was never set, so
    // it must not appear.
    EXPECT_EQ(poi.All("column", {{"sheet", "0"}}).size(), 3u);
    const OracleTools::Fact* pRow = poi.Find("row", {{"sheet", "0"}, {"row", "0"}});
    ASSERT_NE(pRow, nullptr);
    // 20 pixels of 15 twips each; row 0 has cells but no height of its own in LINES.
    EXPECT_EQ(pRow->GetInt("height"), 300);

    // Guards the two lookups below, which identify the pictures by format alone and so rely on
    // there being one of each.
    ASSERT_EQ(poi.All("picture").size(), 2u);
    const OracleTools::Fact* pPng = poi.Find("picture", {{"sheet", "1"}, {"format", "png"}});
    ASSERT_NE(pPng, nullptr);
    EXPECT_EQ(pPng->Get("sha256"), OracleTools::Sha256(Rich().png));
    // 200 pixels are three columns of 64 and 8 more, and 8 / 64 * 1024 = 128. 100 pixels fill five
    // rows of 20, which ends in row 4 at the full 256.
    const char* const anchor[][2] = {{"col1", "0"}, {"dx1", "0"},   {"row1", "0"}, {"dy1", "0"},
                                     {"col2", "3"}, {"dx2", "128"}, {"row2", "4"}, {"dy2", "256"}};
    for (const auto& field : anchor)
        EXPECT_EQ(pPng->Get(field[0]), field[1]) << field[0];
    const OracleTools::Fact* pJpeg = poi.Find("picture", {{"sheet", "1"}, {"format", "jpeg"}});
    ASSERT_NE(pJpeg, nullptr);
    EXPECT_EQ(pJpeg->Get("sha256"), OracleTools::Sha256(Rich().jpeg));
    EXPECT_EQ(pJpeg->Get("col1"), "4");
    EXPECT_EQ(pJpeg->Get("row1"), "6");
}

// Compares displayed text, so 1e10 is expected written out in full and booleans as digits.
TEST(SaveOracle, RichWorkbookInLibreOfficeCsv)
{
    const OracleTools::Facts csv = OracleTools::LibreOfficeCsv(Rich().sPath);
    const char* const names[] = {NUMBERS_SHEET, CJK_SHEET, FORMULA_SHEET};
    ASSERT_EQ(csv.All("sheet").size(), 3u);
    for (int s = 0; s < 3; ++s)
        EXPECT_NE(csv.Find("sheet", {{"index", Str(s)}, {"name", names[s]}}), nullptr) << names[s];
    for (const ValueCase& value : VALUES) {
        const OracleTools::Fact* pCell = csv.Cell(value.nSheet, value.nRow, value.nColumn);
        ASSERT_NE(pCell, nullptr) << value.szCsv;
        EXPECT_EQ(pCell->Get("value"), value.szCsv);
    }
    // Recalculated on load: the results come from LibreOffice, not from the file.
    for (int i = 0; i < NUM_FORMULA; ++i) {
        const OracleTools::Fact* pCell = csv.Cell(2, i, 0);
        ASSERT_NE(pCell, nullptr) << FORMULAS[i].szText;
        EXPECT_EQ(pCell->Get("value"), FORMULAS[i].szResult) << FORMULAS[i].szText;
    }
    // 18 values and 16 formulas make 34. An additional cell that no lookup above asks for would
    // show up only in this count.
    EXPECT_EQ(csv.All("cell").size(), sizeof(VALUES) / sizeof(VALUES[0]) + NUM_FORMULA);
}

// Covers what the csv cannot show: formula text, styles, line sizes and pictures. Plain values are
// left to the csv test.
TEST(SaveOracle, RichWorkbookInLibreOfficeFods)
{
    const OracleTools::Facts fods = OracleTools::LibreOfficeFods(Rich().sPath);
    ASSERT_EQ(fods.All("sheet").size(), 3u);
    EXPECT_NE(fods.Find("sheet", {{"index", "2"}, {"name", FORMULA_SHEET}}), nullptr);

    for (int i = 0; i < NUM_FORMULA; ++i) {
        const OracleTools::Fact* pCell = fods.Cell(2, i, 0);
        ASSERT_NE(pCell, nullptr) << FORMULAS[i].szText;
        EXPECT_EQ(pCell->Get("formula"), FORMULAS[i].szFods);
    }
    for (const ValueCase& value : VALUES) {
        // Cells in the default style have no expected font or colours in the tables.
        if (value.nStyle < 0)
            continue;
        const StyleCase& style = STYLES[value.nStyle];
        const OracleTools::Fact* pCell = fods.Cell(value.nSheet, value.nRow, value.nColumn);
        ASSERT_NE(pCell, nullptr) << value.szCsv;
        EXPECT_EQ(pCell->Get("font"), style.szFont);
        EXPECT_EQ(pCell->Get("size"), style.szFodsSize) << style.szFont;
        EXPECT_EQ(pCell->GetInt("bold"), style.bBold) << style.szFont;
        EXPECT_EQ(pCell->GetInt("italic"), style.bItalic) << style.szFont;
        EXPECT_EQ(pCell->Get("underline"), style.szFodsUnderline) << style.szFont;
        // The style without a colour has an empty expected value, so there is nothing to compare
        // for it.
        if (style.bHasColor) {
            EXPECT_EQ(pCell->Get("color"), style.szFodsColor) << style.szFont;
        }
        EXPECT_EQ(pCell->Get("background"), style.szFodsBackground) << style.szFont;
    }

    // Rows in inches as twips / 1440; columns relative to each other, since
    // LibreOffice measures them by its own character width.
    for (const LineCase& line : LINES) {
        if (line.bColumn)
            continue;
        // Find needs the row to be the first of a run, which holds because no row in LINES has the
        // same height as the row above it. A 40-pixel row should measure 600 / 1440 = 0.417
        // inches.
        const OracleTools::Fact* pRow = fods.Find("row", {{"sheet", "0"}, {"row", Str(line.nIndex)}});
        ASSERT_NE(pRow, nullptr) << line.nIndex;
        EXPECT_NEAR(pRow->GetDouble("height"), line.nFile / 1440.0, 0.001) << line.nIndex;
    }
    const OracleTools::Fact* pReference = fods.Find("column", {{"sheet", "0"}, {"col", "0"}});
    ASSERT_NE(pReference, nullptr);
    // Inches per file unit, measured on column 0; LINES must therefore start with a column. Column
    // 3 should then be 1097 / 3657, or 0.3, of the width of column 0.
    const double fReference = pReference->GetDouble("width") / LINES[0].nFile;
    for (const LineCase& line : LINES) {
        if (!line.bColumn)
            continue;
        const OracleTools::Fact* pColumn = fods.Find("column", {{"sheet", "0"}, {"col", Str(line.nIndex)}});
        ASSERT_NE(pColumn, nullptr) << line.nIndex;
        // The tolerance is 2 percent of the expected width, so it scales from the 30-pixel column
        // up to the clamped one. For column 0 the comparison is exact by construction.
        EXPECT_NEAR(pColumn->GetDouble("width"), fReference * line.nFile, 0.02 * fReference * line.nFile)
            << line.nIndex;
    }

    ASSERT_EQ(fods.All("picture").size(), 2u);
    const OracleTools::Fact* pPng = fods.Find("picture", {{"sheet", "1"}, {"mime", "image/png"}});
    ASSERT_NE(pPng, nullptr);
    EXPECT_EQ(pPng->Get("row"), "0");
    EXPECT_EQ(pPng->Get("col"), "0");
    EXPECT_EQ(pPng->Get("sha256"), OracleTools::Sha256(Rich().png));
    // Identified by type and cell only; its bytes are compared in the POI test.
    const OracleTools::Fact* pJpeg = fods.Find("picture", {{"sheet", "1"}, {"mime", "image/jpeg"}});
    ASSERT_NE(pJpeg, nullptr);
    EXPECT_EQ(pJpeg->Get("row"), "6");
    EXPECT_EQ(pJpeg->Get("col"), "4");
}

// Checks the stored anchors to the unit, along with which image each shape shows.
TEST(SaveOracle, PicturesOnTwoWorksheetsInPoi)
{
    const PictureFile& file = Pictures();
    const OracleTools::Facts poi = OracleTools::PoiDump(file.sPath);
    ASSERT_EQ(poi.All("picture").size(), size_t(NUM_PICTURE));
    for (int i = 0; i < NUM_PICTURE; ++i) {
        const PictureCase& picture = PICTURES[i];
        // The top left cell is unique among the pictures of a sheet, so it identifies one without
        // relying on the reader's order. A start cell that is off shows up as a missing picture.
        const OracleTools::Fact* pFact = poi.Find(
            "picture",
            {{"sheet", Str(picture.nSheet)}, {"col1", Str(picture.col1)}, {"row1", Str(picture.row1)}});
        ASSERT_NE(pFact, nullptr) << "picture " << i;
        EXPECT_EQ(pFact->Get("format"), picture.bPng ? "png" : "jpeg") << i;
        EXPECT_EQ(pFact->Get("sha256"), OracleTools::Sha256(file.images[i])) << i;
        const int expected[] = {picture.col1, picture.dx1, picture.row1, picture.dy1,
                                picture.col2, picture.dx2, picture.row2, picture.dy2};
        const char* const fields[] = {"col1", "dx1", "row1", "dy1", "col2", "dx2", "row2", "dy2"};
        // All eight fields are compared for each picture, so one wrong edge does not hide another.
        for (int f = 0; f < 8; ++f)
            EXPECT_EQ(pFact->GetInt(fields[f]), expected[f]) << "picture " << i << " " << fields[f];
    }
    // Each image is stored once in the workbook's picture list.
    EXPECT_EQ(poi.All("blip").size(), size_t(NUM_PICTURE));
}

// Checks that the anchors lead to the right place and size once another program lays the sheet out
// with its own measures, so the expected numbers are computed from its listing and not from
// pixels.
TEST(SaveOracle, PicturesOnTwoWorksheetsInLibreOffice)
{
    const PictureFile& file = Pictures();
    const OracleTools::Facts fods = OracleTools::LibreOfficeFods(file.sPath);
    ASSERT_EQ(fods.All("picture").size(), size_t(NUM_PICTURE));
    for (int i = 0; i < NUM_PICTURE; ++i) {
        const PictureCase& picture = PICTURES[i];
        // nY and nX are the cell the picture was put in, which is also where its anchor starts.
        const OracleTools::Fact* pFact = fods.Find(
            "picture", {{"sheet", Str(picture.nSheet)}, {"row", Str(picture.nY)}, {"col", Str(picture.nX)}});
        ASSERT_NE(pFact, nullptr) << "picture " << i;
        EXPECT_EQ(pFact->Get("mime"), picture.bPng ? "image/png" : "image/jpeg") << i;
        // Only PNG bytes are compared here; for JPEGs the type has to do.
        if (picture.bPng) {
            EXPECT_EQ(pFact->Get("sha256"), OracleTools::Sha256(file.images[i])) << i;
        }
        // LibreOffice places the frame by the anchor through its own column
        // widths and row heights (its default column is wider than 64 pixels
        // and its default row, for rows the file leaves out, lower than 20).
        auto width = [&](int nColumn) { return FodsLineSize(fods, true, picture.nSheet, nColumn); };
        auto height = [&](int nRow) { return FodsLineSize(fods, false, picture.nSheet, nRow); };
        // Offsets inside the first cell: dx1 = 128 is an eighth of that column's width.
        const double fX = picture.dx1 / 1024.0 * width(picture.col1);
        const double fY = picture.dy1 / 256.0 * height(picture.row1);
        // Both far edges are measured from the start of the first cell: whole columns from col1 up
        // to but not including col2, then the fraction of col2. The 200-pixel picture gives three
        // columns and 128 / 1024 of the fourth. When both edges share a column the loop adds
        // nothing, and the 50-pixel picture is (928 - 128) / 1024 = 0.78 of column 4.
        double fRight = picture.dx2 / 1024.0 * width(picture.col2);
        for (int c = picture.col1; c < picture.col2; ++c)
            fRight += width(c);
        // The same for rows: the 100-pixel picture adds rows 0 to 3 and all of row 4, since 256 /
        // 256 is 1.
        double fBottom = picture.dy2 / 256.0 * height(picture.row2);
        for (int r = picture.row1; r < picture.row2; ++r)
            fBottom += height(r);
        EXPECT_NEAR(pFact->GetDouble("x"), fX, 0.002) << i;
        EXPECT_NEAR(pFact->GetDouble("y"), fY, 0.002) << i;
        // The start offset is taken off because the far edge was measured from the cell, not from
        // the picture. Tolerances are in inches; five default rows at the rounded 0.178 are off by
        // about 0.001, which still fits.
        EXPECT_NEAR(pFact->GetDouble("width"), fRight - fX, 0.002) << i;
        EXPECT_NEAR(pFact->GetDouble("height"), fBottom - fY, 0.002) << i;
    }
}

// Checks the stored flags and the anchor that skips the hidden lines.
TEST(SaveOracle, OneSelectedWorksheetAndHiddenLinesInPoi)
{
    const OracleTools::Facts poi = OracleTools::PoiDump(HiddenLines());
    const std::vector<const OracleTools::Fact*> sheets = poi.All("sheet");
    ASSERT_EQ(sheets.size(), 3u);
    for (size_t i = 0; i < sheets.size(); ++i) {
        EXPECT_EQ(sheets[i]->Get("selected"), i == 0 ? "1" : "0") << i;
        EXPECT_EQ(sheets[i]->Get("active"), i == 0 ? "1" : "0") << i;
    }
    // Zero-based, so these are C and D. F, column 5, is looked up next as a visible column.
    for (const int nColumn : {2, 3}) {
        const OracleTools::Fact* pColumn = poi.Find("column", {{"sheet", "0"}, {"col", Str(nColumn)}});
        ASSERT_NE(pColumn, nullptr) << nColumn;
        EXPECT_EQ(pColumn->Get("hidden"), "1") << nColumn;
    }
    EXPECT_EQ(poi.Find("column", {{"sheet", "0"}, {"col", "5"}})->Get("hidden"), "0");
    // Pairs of sheet and row: the second and fifth rows of the first sheet, and the first row of
    // the second.
    for (const auto& row : {std::pair<const char*, const char*>{"0", "1"}, {"0", "4"}, {"1", "0"}}) {
        const OracleTools::Fact* pRow = poi.Find("row", {{"sheet", row.first}, {"row", row.second}});
        ASSERT_NE(pRow, nullptr) << row.first << " " << row.second;
        EXPECT_EQ(pRow->Get("zeroheight"), "1") << row.first << " " << row.second;
    }
    const OracleTools::Fact* pShown = poi.Find("row", {{"sheet", "0"}, {"row", "6"}});
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->Get("zeroheight"), "0");
    // The 30 pixels of row 7 in twips; this height is what makes dy2 come out at 171.
    EXPECT_EQ(pShown->GetInt("height"), 450);
    const OracleTools::Fact* pPicture = poi.Find("picture", {{"sheet", "0"}});
    ASSERT_NE(pPicture, nullptr);
    // Compared as one vector, so a mismatch prints the whole anchor. The end is in F and row 7;
    // counting the hidden lines as visible would place it earlier.
    EXPECT_EQ(
        std::vector<long long>({pPicture->GetInt("col1"), pPicture->GetInt("dx1"), pPicture->GetInt("row1"),
                                pPicture->GetInt("dy1"), pPicture->GetInt("col2"), pPicture->GetInt("dx2"),
                                pPicture->GetInt("row2"), pPicture->GetInt("dy2")}),
        std::vector<long long>({0, 0, 0, 0, 5, 82, 6, 171}));
}

// LibreOffice shows the lines collapsed and, as the anchor meant, places the
// picture as though they were not there.
TEST(SaveOracle, HiddenLinesInLibreOffice)
{
    const OracleTools::Facts fods = OracleTools::LibreOfficeFods(HiddenLines());
    // A line that the listing leaves out counts as visible.
    auto collapsed = [&](bool bColumn, int nSheet, int nIndex) {
        const OracleTools::Fact* pLine = FindFodsLine(fods, bColumn, nSheet, nIndex);
        return pLine != nullptr && pLine->Get("visibility") == "collapse";
    };
    // Runs past the last hidden line on purpose, so that a neighbour hidden by mistake fails as
    // well.
    for (int nColumn = 0; nColumn < 8; ++nColumn)
        EXPECT_EQ(collapsed(true, 0, nColumn), nColumn == 2 || nColumn == 3) << "column " << nColumn;
    for (int nRow = 0; nRow < 8; ++nRow)
        EXPECT_EQ(collapsed(false, 0, nRow), nRow == 1 || nRow == 4) << "row " << nRow;
    // Hidden lines are kept per sheet: the first row of the second sheet is hidden, while the row
    // holding the 2 on the third is not.
    EXPECT_TRUE(collapsed(false, 1, 0));
    EXPECT_FALSE(collapsed(false, 2, 1));

    const OracleTools::Fact* pPicture = fods.Find("picture", {{"sheet", "0"}});
    ASSERT_NE(pPicture, nullptr);
    // A collapsed line still has a size in the listing, so it has to be counted as 0 here.
    auto width = [&](int nColumn) {
        return collapsed(true, 0, nColumn) ? 0 : FodsLineSize(fods, true, 0, nColumn);
    };
    auto height = [&](int nRow) {
        return collapsed(false, 0, nRow) ? 0 : FodsLineSize(fods, false, 0, nRow);
    };
    // Columns A, B and E in full, C and D as nothing, and 82 / 1024, about 8 percent, of F. The
    // picture starts at A1 with no offset, so the far edge is also its width.
    double fWidth = 82 / 1024.0 * width(5);
    for (int c = 0; c < 5; ++c)
        fWidth += width(c);
    // Rows 1, 3, 4 and 6 in full and 171 / 256, about two thirds, of row 7.
    double fHeight = 171 / 256.0 * height(6);
    for (int r = 0; r < 6; ++r)
        fHeight += height(r);
    EXPECT_NEAR(pPicture->GetDouble("x"), 0, 0.002);
    EXPECT_NEAR(pPicture->GetDouble("y"), 0, 0.002);
    EXPECT_NEAR(pPicture->GetDouble("width"), fWidth, 0.002);
    EXPECT_NEAR(pPicture->GetDouble("height"), fHeight, 0.002);
}

// Enough distinct strings, long ones among them, in one byte per character
// and in UTF-16, that the shared-string table runs over many CONTINUE
// records and strings break across them.
TEST(SaveOracle, ManyStringsReadAlikeInPoiAndLibreOffice)
{
    constexpr int NUM_STRING = 10000;
    // The text depends on i alone, so the expected string can be rebuilt from a cell's position.
    // The running number makes every string distinct, which keeps the shared table from merging
    // them. The filler grows to 298 characters in the second kind and 249 in the third; the
    // Japanese characters of the second do not fit one byte, whereas ü and ß of the first do.
    auto text = [](int i) {
        const std::string sNumber = std::to_string(i);
        switch (i % 3) {
        case 0:
            return "Grüße " + sNumber;
        case 1:
            return std::string(size_t(i % 300), 'x') + "日本" + sNumber;
        default:
            return std::string(size_t(i % 250), 'y') + sNumber;
        }
    };
    const std::string sPath = TestSupport::TemporaryPath("strings.xls");
    {
        Workbook workbook;
        Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
        // Four columns wide, so 10000 strings fill 2500 rows.
        for (int i = 0; i < NUM_STRING; ++i)
            pWorksheet->GetCell(uint16_t(i % 4), uint16_t(i / 4))->SetString(text(i).c_str());
        ASSERT_TRUE(workbook.Save(sPath.c_str()));
    }
    const OracleTools::Facts poi = OracleTools::PoiDump(sPath);
    const OracleTools::Facts csv = OracleTools::LibreOfficeCsv(sPath);
    // With the counts equal to NUM_STRING, a lost cell cannot slip through the loops below, which
    // visit only the cells that were listed.
    ASSERT_EQ(poi.All("cell").size(), size_t(NUM_STRING));
    ASSERT_EQ(csv.All("cell").size(), size_t(NUM_STRING));
    // Mismatches are counted rather than reported one by one, since a broken table could otherwise
    // print thousands of long strings.
    int nWrong = 0;
    for (const OracleTools::Fact* pCell : poi.All("cell")) {
        // Undoes the placement above: i = 10 went to column 2 of row 2, and 2 * 4 + 2 = 10.
        const int i = int(pCell->GetInt("row") * 4 + pCell->GetInt("col"));
        nWrong += pCell->Get("value") != text(i);
    }
    for (const OracleTools::Fact* pCell : csv.All("cell")) {
        const int i = int(pCell->GetInt("row") * 4 + pCell->GetInt("col"));
        nWrong += pCell->Get("value") != text(i);
    }
    EXPECT_EQ(nWrong, 0);
}

// Saving again after a picture is deleted: the drawing group holds only the
// pictures left, and every shape still names its own image.
TEST(SaveOracle, SavedAgainWithoutAPictureInPoi)
{
    const std::string sPath = TestSupport::TemporaryPath("purged.xls");
    // Three different images, so a hash tells without doubt which one a shape shows.
    const std::vector<uint8_t> png = ImageFixtures::MakePng(20, 10);
    const std::vector<uint8_t> jpeg = ImageFixtures::MakeJpeg(50, 30, 3);
    const std::vector<uint8_t> otherPng = ImageFixtures::MakePng(30, 30);
    Workbook workbook;
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    Worksheet* pSecond = workbook.CreateWorksheet();
    AddPicture(pFirst, png, "purged-1.png");
    Picture* pMoved = AddPicture(pFirst, jpeg, "purged-2.jpg");
    Picture* pLowered = AddPicture(pSecond, otherPng, "purged-3.png");
    ASSERT_TRUE(pMoved != nullptr && pLowered != nullptr);
    // Moved so that the second save can be checked for keeping positions as well as images.
    pMoved->SetX(3);
    pLowered->SetY(2);
    ASSERT_TRUE(workbook.Save(sPath.c_str()));
    // The starting point: all three images are stored before one is removed.
    EXPECT_EQ(OracleTools::PoiDump(sPath).All("blip").size(), 3u);

    // Index 0 is the PNG that was added to this sheet first. The JPEG becomes the only picture of
    // the sheet, and both remaining images move up one place in the list.
    pFirst->PurgePicture(0);
    ASSERT_TRUE(workbook.Save(sPath.c_str()));
    const OracleTools::Facts poi = OracleTools::PoiDump(sPath);
    ASSERT_EQ(poi.All("blip").size(), 2u);
    ASSERT_EQ(poi.All("picture").size(), 2u);
    // One picture is left on each sheet, so the sheet is enough to find it.
    const OracleTools::Fact* pJpeg = poi.Find("picture", {{"sheet", "0"}});
    ASSERT_NE(pJpeg, nullptr);
    EXPECT_EQ(pJpeg->Get("sha256"), OracleTools::Sha256(jpeg));
    EXPECT_EQ(pJpeg->Get("col1"), "3");
    const OracleTools::Fact* pPng = poi.Find("picture", {{"sheet", "1"}});
    ASSERT_NE(pPng, nullptr);
    // A shape that still used its old place in the list would show a different image or none,
    // which the hash reveals.
    EXPECT_EQ(pPng->Get("sha256"), OracleTools::Sha256(otherPng));
    EXPECT_EQ(pPng->Get("row1"), "2");
    // The bytes of the deleted picture must be gone too, not just its shape.
    EXPECT_EQ(poi.Find("blip", {{"sha256", OracleTools::Sha256(png)}}), nullptr);
}
