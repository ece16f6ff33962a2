/*
 * Checks how sheet-qualified references are printed and parsed against a workbook of three
 * worksheets. Printing turns worksheet indexes into names, quoted where needed, and parsing looks
 * the names up again, so several tests send printed text back through the parser. The worksheets
 * come from the fixture, and tests rename them to try further names. The parse functions return
 * objects the caller owns, held in unique_ptr, or null for text they refuse.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Area3d.h"
#include "model/Coordinate3d.h"
#include "model/SheetRange.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

// Worksheets Sheet1 (0), My Sheet (1), S2 (2).
class SheetRange : public ::testing::Test {
protected:
    // A new workbook already has Sheet1, so the two created here get indexes 1 and 2. The context
    // pointer belongs to m_workbook and is good only as long as Sheet1 exists.
    void SetUp() override
    {
        m_workbook.CreateWorksheet()->SetName("My Sheet");
        m_workbook.CreateWorksheet()->SetName("S2");
        m_pContext = m_workbook.GetWorksheetByIndex(0)->GetImplementation();
    }

    std::string RangeText(uint16_t nFirst, uint16_t nLast)
    {
        return SheetRangeToString(m_pContext, nFirst, nLast);
    }

    Workbook m_workbook;
    WorksheetImplementation* m_pContext = nullptr;
};

TEST_F(SheetRange, PrintsNamesQuotedWhereTheyNeedIt)
{
    // Coordinate takes column, row and a relative flag for each. True prints plain A1, false puts
    // a $ before that part, as in $B$2.
    EXPECT_EQ(Coordinate3d(0, 0, Coordinate(0, 0, true, true)).ToString(m_pContext), "Sheet1!A1");
    EXPECT_EQ(Coordinate3d(1, 1, Coordinate(1, 1, false, false)).ToString(m_pContext), "'My Sheet'!$B$2");
    // One name that needs quotes puts the whole range in a single pair, not each name in its own.
    EXPECT_EQ(RangeText(0, 1), "'Sheet1:My Sheet'");
    EXPECT_EQ(RangeText(0, 0), "Sheet1");
    // S2 reads as a cell reference.
    EXPECT_EQ(RangeText(2, 2), "'S2'");
    EXPECT_EQ(
        Area3d(0, 2, Area(Coordinate(1, 1, true, true), Coordinate(2, 3, true, true))).ToString(m_pContext),
        "'Sheet1:S2'!B2:C4");

    // Name given and text expected. Digits first, a hyphen, a bang, a cell reference such as
    // IV65536 or an empty name call for quotes, and a quote inside is doubled; underscores, dots
    // and accented letters do not.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Data_2024.v1", "Data_2024.v1"},
        {"Données", "Données"},
        {"A-B", "'A-B'"},
        {"Bob's", "'Bob''s'"},
        {"2024", "'2024'"},
        {"IV65536", "'IV65536'"},
        {"", "''"},
        {"a!b", "'a!b'"},
        {"#REF", "'#REF'"},
    };
    for (const auto& name : names) {
        ASSERT_TRUE(m_workbook.GetWorksheetByIndex(1)->SetName(name.first.c_str()));
        EXPECT_EQ(RangeText(1, 1), name.second);
        // 9 is no index in this workbook, so outputs the parser left untouched would show.
        uint16_t nFirst = 9, nLast = 9;
        EXPECT_TRUE(ParseSheetRange(m_pContext, name.second, &nFirst, &nLast)) << name.second;
        EXPECT_EQ(nFirst, 1);
        EXPECT_EQ(nLast, 1);
    }
}

TEST_F(SheetRange, AnIndexPastTheWorksheetsPrintsABrokenReference)
{
    EXPECT_EQ(RangeText(5, 5), "#REF");
    // One index out of range is enough, although worksheet 0 exists.
    EXPECT_EQ(RangeText(0, 3), "#REF");
    EXPECT_EQ(Coordinate3d(5, 5, Coordinate()).ToString(m_pContext), "#REF!A1");
    // Not even a worksheet named #REF matches it.
    ASSERT_TRUE(m_workbook.GetWorksheetByIndex(2)->SetName("#REF"));
    // Unquoted #REF stays a broken reference here, while the quoted '#REF' is read as a name in
    // the test above.
    EXPECT_EQ(std::unique_ptr<Coordinate3d>(ParseCoordinate3d(m_pContext, "#REF!A1")), nullptr);
    EXPECT_EQ(SheetRangeToString(nullptr, 0, 0), "#REF");
}

TEST_F(SheetRange, ParsesQualifiedReferences)
{
    const std::unique_ptr<Coordinate3d> pSheet1(ParseCoordinate3d(m_pContext, "Sheet1!A1"));
    ASSERT_NE(pSheet1, nullptr);
    EXPECT_EQ(pSheet1->nFirstWorksheet, 0);
    EXPECT_EQ(pSheet1->nLastWorksheet, 0);

    const std::unique_ptr<Coordinate3d> pQuoted(ParseCoordinate3d(m_pContext, "'My Sheet'!B2"));
    ASSERT_NE(pQuoted, nullptr);
    EXPECT_EQ(pQuoted->nFirstWorksheet, 1);
    EXPECT_EQ(pQuoted->coordinate.ToString(), "B2");

    // Printing quotes S2, but the parser takes it either way.
    for (const char* szText : {"S2!A1", "'S2'!A1"}) {
        const std::unique_ptr<Coordinate3d> pS2(ParseCoordinate3d(m_pContext, szText));
        ASSERT_NE(pS2, nullptr) << szText;
        EXPECT_EQ(pS2->nFirstWorksheet, 2);
    }

    const std::unique_ptr<Area3d> pArea(ParseArea3d(m_pContext, "Sheet1:S2!A1:B2"));
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->nFirstWorksheet, 0);
    EXPECT_EQ(pArea->nLastWorksheet, 2);
    EXPECT_EQ(pArea->area.ToString(), "A1:B2");

    // In turn: wrong case, unknown name, no worksheet, no cell, an area instead of a cell, a space
    // without quotes, a missing closing quote, a missing bang, a doubled quote that spells
    // My'Sheet, and an empty name.
    for (const char* szText : {"sheet1!A1", "Nowhere!A1", "A1", "Sheet1!", "Sheet1!A1:B2", "My Sheet!A1",
                               "'My Sheet!A1", "'My Sheet'A1", "'My''Sheet'!A1", "!A1"}) {
        EXPECT_EQ(std::unique_ptr<Coordinate3d>(ParseCoordinate3d(m_pContext, szText)), nullptr) << szText;
    }
    // The reverse mismatch: a single cell is not accepted as an area.
    EXPECT_EQ(std::unique_ptr<Area3d>(ParseArea3d(m_pContext, "Sheet1!A1")), nullptr);
    EXPECT_EQ(std::unique_ptr<Coordinate3d>(ParseCoordinate3d(nullptr, "Sheet1!A1")), nullptr);
}

TEST_F(SheetRange, NamesWithQuotesAndBangsReadBack)
{
    // The bang inside the quotes belongs to the name, so a parser that split at the first one
    // would cut the name short. The quote must be doubled on output and made single again on
    // input.
    ASSERT_TRUE(m_workbook.GetWorksheetByIndex(1)->SetName("it's!"));
    const std::string sText = Coordinate3d(1, 1, Coordinate()).ToString(m_pContext);
    EXPECT_EQ(sText, "'it''s!'!A1");
    const std::unique_ptr<Coordinate3d> pRead(ParseCoordinate3d(m_pContext, sText));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->nFirstWorksheet, 1);
}

}  // namespace
