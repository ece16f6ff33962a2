// Workbooks written by independent programs (python3-xlwt, Apache POI, Perl's
// Spreadsheet::WriteExcel, LibreOffice, Gnumeric, and xlwt's output with the
// records no writer here emits added by hand), loaded and judged by what
// python3-xlrd reads from the same files.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/OracleTools.h"
#include "Biff/RealFileCorpus.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/CellTable.h"
#include "model/Color.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;
using RealFileCorpus::Position;
using RealFileCorpus::XlrdBook;
using RealFileCorpus::XlrdCell;

namespace {

std::string PositionText(const Position& position)
{
    std::ostringstream text;
    text << "sheet " << std::get<0>(position) << " row " << std::get<1>(position) << " column "
         << std::get<2>(position);
    return text.str();
}

// Position holds the row before the column while Find takes the column first, hence the swapped
// order. A null worksheet gives a null cell, which the callers check for.
Cell* CellAt(const Workbook& workbook, const Position& position)
{
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(std::get<0>(position));
    return pWorksheet ? pWorksheet->GetImplementation()->GetCellTable().Find(std::get<2>(position),
                                                                             std::get<1>(position))
                      : nullptr;
}

// The cell holds the value xlrd read for a cell of that kind; xlrd's errors and
// blanks are cells with no value.
void ExpectValue(const Cell* pCell, const std::string& sKind, const std::string& sValue)
{
    // A cell absent from the table passes as well as an empty one, so this branch has to return
    // before the null check below.
    if (sKind == "blank" || sKind == "error") {
        EXPECT_TRUE(pCell == nullptr || pCell->GetType() == Cell::TYPE_EMPTY);
        return;
    }
    // A failed ASSERT leaves only this helper, so the caller's loop goes on to the next cell.
    ASSERT_NE(pCell, nullptr);
    if (sKind == "text") {
        ASSERT_EQ(pCell->GetType(), Cell::TYPE_STRING);
        EXPECT_EQ(pCell->GetString(), sValue);
    } else if (sKind == "number") {
        ASSERT_EQ(pCell->GetType(), Cell::TYPE_FLOAT);
        // The comparison is exact, so the dump must print enough digits for strtod to give the
        // same double back.
        EXPECT_EQ(pCell->GetFloat(), std::strtod(sValue.c_str(), nullptr));
    } else if (sKind == "boolean") {
        ASSERT_EQ(pCell->GetType(), Cell::TYPE_BOOLEAN);
        EXPECT_EQ(pCell->GetBoolean(), sValue == "1");
    } else {
        ADD_FAILURE() << "unknown kind " << sKind;
    }
}

// The codes are those of the FONT record, where an accounting underline is the plain one plus
// 0x20: 0x21 is single accounting. Any other code, 0 included, counts as no underline.
int UnderlineFromXlrd(int nUnderlineType)
{
    switch (nUnderlineType) {
    case 0x01:
        return Style::UNDERLINE_SINGLE;
    case 0x02:
        return Style::UNDERLINE_DOUBLE;
    case 0x21:
        return Style::UNDERLINE_SINGLE_ACCOUNTING;
    case 0x22:
        return Style::UNDERLINE_DOUBLE_ACCOUNTING;
    default:
        return Style::UNDERLINE_NONE;
    }
}

// Gives the notation of the xlrd dump, "-" for no colour included, so the two can be compared as
// strings.
std::string ColourText(const Color* pColor)
{
    if (pColor == nullptr)
        return "-";
    const uint8_t rgb[] = {pColor->GetRed(), pColor->GetGreen(), pColor->GetBlue()};
    return TestSupport::HexDigits(rgb, sizeof(rgb));
}

// Font heights are twips; the model keeps whole pixels within its size range.
int SizeFromTwips(int nTwips)
{
    // At 96 pixels to the inch a pixel is 15 twips, and the remainder is dropped: 200 twips, a 10
    // point font, give 200 / 15 = 13 pixels. The cap at 255 comes before the clamp to the style's
    // own range.
    return std::clamp(std::min(nTwips / 15, 255), static_cast<int>(Style::MIN_SIZE),
                      static_cast<int>(Style::MAX_SIZE));
}

// Formula text with the differences two printers of one expression may show
// removed: "=", spaces and parentheses dropped (this printer adds the ones that
// keep another program's precedence under its left-to-right evaluation) and
// number literals printed as doubles. Text inside double quotes is kept.
std::string ComparableFormula(const std::string& sFormula)
{
    std::string sComparable;
    bool bInText = false;
    // The condition covers the whole choice: the scan starts at 1 behind a leading "=" and at 0
    // otherwise. As an example, "=SUM(A1, 0.50)" comes out as "SUMA1,0.5".
    for (size_t i = !sFormula.empty() && sFormula.front() == '=' ? 1 : 0; i < sFormula.size(); ++i) {
        const char c = sFormula[i];
        // Quotes are always copied. A doubled quote inside a text flips the flag twice with
        // nothing in between, so what follows it still counts as text.
        if (c == '"')
            bInText = !bInText;
        if (bInText || c == '"') {
            sComparable += c;
            continue;
        }
        if (c == ' ' || c == '(' || c == ')')
            continue;
        // A digit behind a letter, digit, "$" or "_" is part of a name or reference, such as the 2
        // in A2 or $A$2, and must not be reprinted as a number. The test looks at the output built
        // so far, not at the input.
        const bool bAfterName =
            !sComparable.empty() && (std::isalnum(static_cast<unsigned char>(sComparable.back())) ||
                                     sComparable.back() == '$' || sComparable.back() == '_');
        if (!bAfterName && (std::isdigit(static_cast<unsigned char>(c)) || c == '.')) {
            char* pEnd = nullptr;
            const double fValue = std::strtod(sFormula.c_str() + i, &pEnd);
            // strtod takes nothing from a "." with no digit behind it; that character is then
            // copied like any other.
            if (pEnd != sFormula.c_str() + i) {
                char buffer[32];
                // 17 significant digits tell any two doubles apart, so two spellings compare equal
                // only when they mean the same double. The longest such result fits the buffer
                // with room to spare.
                std::snprintf(buffer, sizeof(buffer), "%.17g", fValue);
                sComparable += buffer;
                // Left on the number's last character, because the loop's own ++i steps past it.
                i = static_cast<size_t>(pEnd - sFormula.c_str()) - 1;
                continue;
            }
        }
        sComparable += c;
    }
    return sComparable;
}

// Runs the tests below once for each file of the corpus. Each test gets a fresh load and a fresh
// xlrd reading, while the file itself is written only once, by RealFileCorpus::Path.
class RealFileLoad : public ::testing::TestWithParam<RealFileCorpus::File> {
protected:
    void SetUp() override
    {
        // Path comes first because it may have to write the file the next two steps read. A fatal
        // failure in SetUp keeps the test body from running, so the tests can take a loaded
        // workbook as given.
        m_sPath = RealFileCorpus::Path(GetParam().sName);
        m_xlrd = RealFileCorpus::ReadWithXlrd(m_sPath);
        ASSERT_TRUE(m_workbook.Load(m_sPath.c_str()));
    }

    // True where the load is expected to hold a formula's cached result as a plain value instead
    // of the formula.
    bool IsCachedFormula(const Position& position) const
    {
        return GetParam().cachedFormulaSet.count(position) != 0;
    }

    std::string m_sPath;
    // The expected side, read from the same file that m_workbook loads.
    XlrdBook m_xlrd;
    Workbook m_workbook;
};

TEST_P(RealFileLoad, HasXlrdsWorksheetNames)
{
    // The counts must agree before the loop, which indexes xlrd's names by worksheet number.
    ASSERT_EQ(m_workbook.GetNumWorksheet(), m_xlrd.sheetNameVector.size());
    for (uint16_t i = 0; i < m_workbook.GetNumWorksheet(); ++i)
        EXPECT_EQ(m_workbook.GetWorksheetByIndex(i)->GetName(), m_xlrd.sheetNameVector[i]) << i;
}

// Checks both directions: each cell xlrd read must be held with its value, and each non-empty cell
// the workbook holds must be one that xlrd read. The second loop finds values the load made up or
// put in the wrong place.
TEST_P(RealFileLoad, HoldsExactlyXlrdsValues)
{
    std::set<Position> xlrdPositionSet;
    for (const XlrdCell& xlrdCell : m_xlrd.cellVector) {
        SCOPED_TRACE(PositionText(xlrdCell.position) + " " + xlrdCell.sKind + " " + xlrdCell.sValue);
        xlrdPositionSet.insert(xlrdCell.position);
        const Cell* pCell = CellAt(m_workbook, xlrdCell.position);
        if (xlrdCell.sKind != "formula") {
            ExpectValue(pCell, xlrdCell.sKind, xlrdCell.sValue);
        } else if (IsCachedFormula(xlrdCell.position)) {
            // The cached result is judged like a plain cell of its own kind, so a cached error
            // expects an empty cell or none.
            ExpectValue(pCell, xlrdCell.sCachedKind, xlrdCell.sValue);
        } else {
            ASSERT_NE(pCell, nullptr);
            EXPECT_EQ(pCell->GetType(), Cell::TYPE_FORMULA);
            // Only a formula with nothing behind the "=" is caught here; FormulasMeanWhatPoiReads
            // compares the text itself.
            EXPECT_STRNE(pCell->GetFormula(), "=");
        }
    }
    for (uint16_t nSheet = 0; nSheet < m_workbook.GetNumWorksheet(); ++nSheet) {
        for (const CellTable::Item item :
             m_workbook.GetWorksheetByIndex(nSheet)->GetImplementation()->GetCellTable()) {
            const Position position(nSheet, item.coordinate.nY, item.coordinate.nX);
            EXPECT_TRUE(item.pCell->GetType() == Cell::TYPE_EMPTY || xlrdPositionSet.count(position) != 0)
                << "a value xlrd does not read at " << PositionText(position);
        }
    }
}

TEST_P(RealFileLoad, HasXlrdsFonts)
{
    for (const XlrdCell& xlrdCell : m_xlrd.cellVector) {
        SCOPED_TRACE(PositionText(xlrdCell.position) + " XF " + std::to_string(xlrdCell.nXfIndex));
        const Cell* pCell = CellAt(m_workbook, xlrdCell.position);
        if (pCell == nullptr) {
            // Only an error, plain or as a formula's cached result, may leave no cell behind. A
            // missing blank cell passes ExpectValue but fails here, because a blank cell still
            // carries a style.
            EXPECT_TRUE(xlrdCell.sKind == "error" || xlrdCell.sCachedKind == "error");
            continue;
        }
        const Style* pStyle = pCell->GetStyle();
        // Cells naming a style XF keep the default style.
        if (xlrdCell.nXfIndex < 15) {
            // Compared as pointers: the cell must share the workbook's default Style object, and
            // an equal copy would fail.
            EXPECT_EQ(pStyle, m_workbook.GetDefaultStyle());
            continue;
        }
        EXPECT_EQ(pStyle->GetBold(), xlrdCell.bBold);
        EXPECT_EQ(pStyle->GetItalic(), xlrdCell.bItalic);
        EXPECT_EQ(pStyle->GetUnderline(), UnderlineFromXlrd(xlrdCell.nUnderlineType));
        EXPECT_EQ(pStyle->GetSize(), SizeFromTwips(xlrdCell.nFontHeight));
        EXPECT_EQ(pStyle->GetFont(), xlrdCell.sFontName);
        EXPECT_EQ(ColourText(pStyle->GetColor()), xlrdCell.sFontColour);
        // The dump gives "?" in place of a colour here, so there is nothing to compare the
        // background with.
        if (xlrdCell.sFill != "?") {
            EXPECT_EQ(ColourText(pStyle->GetBackgroundColor()), xlrdCell.sFill);
        }
    }
}

// Walks every column and the first 1000 rows, not just the lines xlrd lists, so a size given to a
// line that should have the default fails as well.
TEST_P(RealFileLoad, HasXlrdsWidthsAndHeights)
{
    for (uint16_t nSheet = 0; nSheet < m_workbook.GetNumWorksheet(); ++nSheet) {
        const Worksheet* pWorksheet = m_workbook.GetWorksheetByIndex(nSheet);
        for (uint16_t nColumn = 0; nColumn <= Worksheet::MAX_COLUMN; ++nColumn) {
            const auto found = m_xlrd.columnWidthMap.find({nSheet, nColumn});
            // Adding 32713, half the divisor, rounds to the nearest pixel: a coldx of 2340 gives
            // (2340 * 1789 + 32713) / 65426 = 64. The unsigned product of a 16-bit width cannot
            // overflow.
            const unsigned nExpected = found == m_xlrd.columnWidthMap.end()
                                           ? Worksheet::DEFAULT_COLUMN_WIDTH
                                           : (found->second * 1789u + 32713u) / 65426u;
            EXPECT_EQ(pWorksheet->GetColumnWidth(nColumn), nExpected)
                << "sheet " << nSheet << " column " << nColumn;
        }
        for (uint16_t nRow = 0; nRow < 1000; ++nRow) {
            const auto found = m_xlrd.rowHeightMap.find({nSheet, nRow});
            // 546 / 8190 is 1 / 15, so this turns twips into pixels, rounded to the nearest: 300
            // gives (163800 + 4095) / 8190 = 20. The mask keeps the top bit of miyRw from counting
            // as height.
            const unsigned nExpected = found == m_xlrd.rowHeightMap.end()
                                           ? Worksheet::DEFAULT_ROW_HEIGHT
                                           : ((found->second & 0x7FFFu) * 546u + 4095u) / 8190u;
            EXPECT_EQ(pWorksheet->GetRowHeight(nRow), nExpected) << "sheet " << nSheet << " row " << nRow;
        }
    }
}

// Compares each formula the workbook holds with POI's text for the same cell, both put through
// ComparableFormula so that spacing, parentheses and number spelling do not matter.
TEST_P(RealFileLoad, FormulasMeanWhatPoiReads)
{
    const OracleTools::Facts poi = OracleTools::PoiDump(m_sPath);
    unsigned nNumFormula = 0;
    for (uint16_t nSheet = 0; nSheet < m_workbook.GetNumWorksheet(); ++nSheet) {
        for (const CellTable::Item item :
             m_workbook.GetWorksheetByIndex(nSheet)->GetImplementation()->GetCellTable()) {
            if (item.pCell->GetType() != Cell::TYPE_FORMULA)
                continue;
            ++nNumFormula;
            const Position position(nSheet, item.coordinate.nY, item.coordinate.nX);
            SCOPED_TRACE(PositionText(position));
            const OracleTools::Fact* pPoiCell = poi.Cell(nSheet, item.coordinate.nY, item.coordinate.nX);
            ASSERT_NE(pPoiCell, nullptr);
            ASSERT_EQ(pPoiCell->Get("type"), "FORMULA");
            EXPECT_EQ(ComparableFormula(item.pCell->GetFormula()), ComparableFormula(pPoiCell->Get("value")))
                << item.pCell->GetFormula() << " and POI's " << pPoiCell->Get("value");
        }
    }
    // The loop above starts from the loaded cells, so a formula the load dropped or turned into a
    // value would go unseen there. Comparing the counts shows it; formulas expected as cached
    // values are left out.
    unsigned nNumXlrdFormula = 0;
    for (const XlrdCell& xlrdCell : m_xlrd.cellVector)
        nNumXlrdFormula += xlrdCell.sKind == "formula" && !IsCachedFormula(xlrdCell.position);
    EXPECT_EQ(nNumFormula, nNumXlrdFormula);
}

// The pixel offset and extent of an anchor's corners along one axis: the
// corners' cells and their offsets in 1/nUnits of a cell (1024 across, 256
// down), the line sizes as the worksheet holds them.
std::pair<unsigned, unsigned> AnchorPixels(unsigned nFirst, unsigned nFirstOffset, unsigned nLast,
                                           unsigned nLastOffset, unsigned nUnits,
                                           const std::function<unsigned(unsigned)>& size)
{
    // Adding half of nUnits rounds to the nearest pixel. With columns of 64 pixels, an anchor from
    // column 1 at 512 to column 3 at 256 starts at 32 and ends at 16, and its extent is 64 - 32 +
    // 16 plus 64 for column 2, which is 112.
    const unsigned nStart = (nFirstOffset * size(nFirst) + nUnits / 2) / nUnits;
    const unsigned nEnd = (nLastOffset * size(nLast) + nUnits / 2) / nUnits;
    // Within one line the extent is the plain difference, as the general sum would add the whole
    // line to it. The values are unsigned, so the last corner must not lie in front of the first.
    if (nFirst == nLast)
        return {nStart, nEnd - nStart};
    unsigned nExtent = size(nFirst) - nStart + nEnd;
    for (unsigned nLine = nFirst + 1; nLine < nLast; ++nLine)
        nExtent += size(nLine);
    return {nStart, nExtent};
}

// The drawings follow every COLINFO and ROW record in these files, so the
// anchors convert with the worksheet's final sizes.
TEST_P(RealFileLoad, PicturesHavePoisBytesAndAnchors)
{
    const OracleTools::Facts poi = OracleTools::PoiDump(m_sPath);
    for (uint16_t nSheet = 0; nSheet < m_workbook.GetNumWorksheet(); ++nSheet) {
        const Worksheet* pWorksheet = m_workbook.GetWorksheetByIndex(nSheet);
        // All keeps the listing order, and picture i of the worksheet is matched with fact i, so
        // both sides must list a sheet's pictures in the same order. The ASSERT on the count keeps
        // that index in range.
        const std::vector<const OracleTools::Fact*> poiPictures =
            poi.All("picture", {{"sheet", std::to_string(nSheet)}});
        ASSERT_EQ(pWorksheet->GetNumPicture(), poiPictures.size()) << "sheet " << nSheet;
        for (uint16_t i = 0; i < pWorksheet->GetNumPicture(); ++i) {
            const Picture* pPicture = pWorksheet->GetPictureByIndex(i);
            const OracleTools::Fact& poiPicture = *poiPictures[i];
            EXPECT_EQ(OracleTools::Sha256(std::vector<uint8_t>(
                          pPicture->GetData(), pPicture->GetData() + pPicture->GetDataSize())),
                      poiPicture.Get("sha256"));
            EXPECT_EQ(pPicture->GetX(), poiPicture.GetInt("col1"));
            EXPECT_EQ(pPicture->GetY(), poiPicture.GetInt("row1"));
            // The expected pixels use the loaded worksheet's own sizes, so a wrong column width or
            // row height can shift both sides alike. The sizes themselves are judged in
            // HasXlrdsWidthsAndHeights.
            const auto [nSubX, nWidth] =
                AnchorPixels(poiPicture.GetInt("col1"), poiPicture.GetInt("dx1"), poiPicture.GetInt("col2"),
                             poiPicture.GetInt("dx2"), 1024,
                             [&](unsigned nColumn) { return pWorksheet->GetColumnWidth(nColumn); });
            const auto [nSubY, nHeight] = AnchorPixels(
                poiPicture.GetInt("row1"), poiPicture.GetInt("dy1"), poiPicture.GetInt("row2"),
                poiPicture.GetInt("dy2"), 256, [&](unsigned nRow) { return pWorksheet->GetRowHeight(nRow); });
            EXPECT_EQ(pPicture->GetSubX(), nSubX);
            EXPECT_EQ(pPicture->GetWidth(), nWidth);
            EXPECT_EQ(pPicture->GetSubY(), nSubY);
            EXPECT_EQ(pPicture->GetHeight(), nHeight);
        }
    }
}

// A loaded file saved again: xlrd reads the same plain values from the copy
// (formulas kept as cached results are plain values now), and LibreOffice
// computes the same results for the formulas from both files.
TEST_P(RealFileLoad, SavedCopyKeepsValuesAndFormulaResults)
{
    // The writer's name in the path keeps the copies made for different parameters apart.
    const std::string sSaved = TestSupport::TemporaryPath(GetParam().sName + "-saved.xls");
    ASSERT_TRUE(m_workbook.Save(sSaved.c_str()));
    const XlrdBook saved = RealFileCorpus::ReadWithXlrd(sSaved);
    EXPECT_EQ(saved.sheetNameVector, m_xlrd.sheetNameVector);
    // Holds pointers into saved.cellVector, which must not change while the map is in use.
    std::map<Position, const XlrdCell*> savedCellMap;
    for (const XlrdCell& savedCell : saved.cellVector)
        savedCellMap[savedCell.position] = &savedCell;
    for (const XlrdCell& xlrdCell : m_xlrd.cellVector) {
        const bool bCached = xlrdCell.sKind == "formula" && IsCachedFormula(xlrdCell.position);
        const std::string& sKind = bCached ? xlrdCell.sCachedKind : xlrdCell.sKind;
        // Blanks and errors have no value in the model to keep, and formulas are judged by their
        // results further down.
        if (sKind == "formula" || sKind == "blank" || sKind == "error")
            continue;
        SCOPED_TRACE(PositionText(xlrdCell.position));
        const auto found = savedCellMap.find(xlrdCell.position);
        ASSERT_NE(found, savedCellMap.end());
        EXPECT_EQ(found->second->sKind, sKind);
        // The same script printed both values, so they can be compared as text without parsing
        // numbers.
        EXPECT_EQ(found->second->sValue, xlrdCell.sValue);
    }

    const OracleTools::Facts original = OracleTools::LibreOfficeCsv(m_sPath);
    const OracleTools::Facts copy = OracleTools::LibreOfficeCsv(sSaved);
    for (uint16_t nSheet = 0; nSheet < m_workbook.GetNumWorksheet(); ++nSheet) {
        for (const CellTable::Item item :
             m_workbook.GetWorksheetByIndex(nSheet)->GetImplementation()->GetCellTable()) {
            if (item.pCell->GetType() != Cell::TYPE_FORMULA)
                continue;
            SCOPED_TRACE(PositionText(Position(nSheet, item.coordinate.nY, item.coordinate.nX)) + " " +
                         item.pCell->GetFormula());
            const OracleTools::Fact* pOriginal =
                original.Cell(nSheet, item.coordinate.nY, item.coordinate.nX);
            const OracleTools::Fact* pCopy = copy.Cell(nSheet, item.coordinate.nY, item.coordinate.nX);
            // The csv listing has no fact for an empty cell, so a missing one is read as "". A
            // result lost from just one of the files still fails.
            EXPECT_EQ(pCopy ? pCopy->Get("value") : "", pOriginal ? pOriginal->Get("value") : "");
        }
    }
}

// The lambda names each instance after its writer, as in Writers/RealFileLoad.HasXlrdsFonts/poi.
// GoogleTest takes only letters, digits and underscores there and wants each name once, which
// limits the names Files() can use.
INSTANTIATE_TEST_SUITE_P(Writers, RealFileLoad, ::testing::ValuesIn(RealFileCorpus::Files()),
                         [](const ::testing::TestParamInfo<RealFileCorpus::File>& info) {
                             return info.param.sName;
                         });

// WriteExcel places the pictures at B3 (offset 5, 7 pixels, natural size) and
// E10 (scaled 2 x 0.5); the embedded chart on the first worksheet makes none.
TEST(RealFilePictures, WriteExcelPicturesKeepTheirBytesAndPlaces)
{
    Workbook workbook;
    ASSERT_TRUE(workbook.Load(RealFileCorpus::Path("writeexcel").c_str()));
    ASSERT_EQ(workbook.GetNumWorksheet(), 2);
    EXPECT_EQ(workbook.GetWorksheetByIndex(0)->GetNumPicture(), 0);
    const Worksheet* pWorksheet = workbook.GetWorksheetByIndex(1);
    ASSERT_EQ(pWorksheet->GetNumPicture(), 2);

    struct Expected {
        const std::vector<uint8_t>* pBytes;
        uint32_t nFormat;
        uint16_t nX, nY, nSubX, nSubY, nWidth, nHeight;
    };
    // B3 is column 1, row 2, and E10 is column 4, row 9. The PNG keeps its 13 by 7 pixels, while
    // the 16 by 8 JPEG scaled by 2 and 0.5 becomes 32 by 4.
    const Expected expected[] = {
        {&RealFileCorpus::Png(), Picture::FORMAT_PNG, 1, 2, 5, 7, 13, 7},
        {&RealFileCorpus::Jpeg(), Picture::FORMAT_JPEG, 4, 9, 0, 0, 32, 4},
    };
    for (uint16_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Picture* pPicture = pWorksheet->GetPictureByIndex(i);
        const Expected& want = expected[i];
        EXPECT_EQ(pPicture->GetFormat(), want.nFormat);
        EXPECT_EQ(std::vector<uint8_t>(pPicture->GetData(), pPicture->GetData() + pPicture->GetDataSize()),
                  *want.pBytes);
        EXPECT_EQ(pPicture->GetX(), want.nX);
        EXPECT_EQ(pPicture->GetY(), want.nY);
        // The anchor keeps 1/1024 of a column and 1/256 of a row: a pixel either way.
        EXPECT_NEAR(pPicture->GetSubX(), want.nSubX, 1);
        EXPECT_NEAR(pPicture->GetSubY(), want.nSubY, 1);
        EXPECT_NEAR(pPicture->GetWidth(), want.nWidth, 1);
        EXPECT_NEAR(pPicture->GetHeight(), want.nHeight, 1);
    }
}

// The corpus holds every record kind the loader has to meet in other
// programs' files; a writer that stops emitting one makes this fail, not the
// coverage silently shrink.
TEST(RealFileCorpusCoverage, HoldsTheRecordsOtherWritersEmit)
{
    // Record counts are added up over all files under a key of type and nesting depth, such as
    // "0809/2". Padding and fonts keep the largest count of one file instead, because a sum over
    // several files would not show that any single one has more than five fonts.
    std::map<std::string, unsigned> recordCountMap;
    unsigned nPadding = 0, nMostFonts = 0;
    for (const RealFileCorpus::File& file : RealFileCorpus::Files()) {
        std::istringstream lines(
            TestSupport::RunPythonTool("biff_record_census.py", {RealFileCorpus::Path(file.sName)}));
        std::string sType;
        unsigned nDepth = 0, nCount = 0;
        while (lines >> sType) {
            // A "padding" line has one number and no depth. Reading it like the others would take
            // the next line's type for a number and put the stream out of step.
            if (sType == "padding") {
                lines >> nCount;
                nPadding = std::max(nPadding, nCount);
                continue;
            }
            lines >> nDepth >> nCount;
            recordCountMap[sType + "/" + std::to_string(nDepth)] += nCount;
            if (sType == "0031")
                nMostFonts = std::max(nMostFonts, nCount);
        }
    }
    const char* const szRecords[] = {
        "027E/1",  // RK
        "00BD/1",  // MULRK
        "00BE/1",  // MULBLANK
        "003C/1",  // CONTINUE (of the SST)
        "0092/1",  // PALETTE
        "0204/1",  // LABEL
        "00D6/1",  // RSTRING
        "0207/1",  // STRING
        "04BC/1",  // SHRFMLA
        "0017/1",  // EXTERNSHEET
        "00EB/1",  // MSODRAWINGGROUP
        "00EC/1",  // MSODRAWING
        "0809/2",  // BOF of an embedded chart
        "020B/1",  // INDEX
    };
    // Looking up a key that was never counted adds it with 0, so a record missing from the whole
    // corpus fails the comparison under its own name.
    for (const char* szRecord : szRecords)
        EXPECT_GT(recordCountMap[szRecord], 0u) << szRecord;
    // Past four fonts the file skips FONT index 4, which a loader must not count.
    EXPECT_GT(nMostFonts, 5u) << "FONT";
    EXPECT_GT(nPadding, 0u) << "zero bytes after the last EOF";
}

}  // namespace
