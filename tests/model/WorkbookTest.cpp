/*
 * Checks the bookkeeping of Workbook and WorkbookGlobals: which names new worksheets get, how many
 * worksheets and styles fit, and how the style, string, picture and range tables number their
 * entries. Workbook tests go through the public calls, with GetWorkbookGlobals for the tables
 * behind them, while WorkbookGlobals tests use the tables alone. Full or out-of-range requests end
 * in one of two ways: creating returns null, while looking up an unknown table entry throws
 * std::runtime_error.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffWorksheet.h"
#include "model/Cell.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

// Gives the names in index order, so one comparison checks both the count and the order.
std::vector<std::string> WorksheetNames(const Workbook& workbook)
{
    std::vector<std::string> names;
    for (uint16_t i = 0; i < workbook.GetNumWorksheet(); ++i)
        names.push_back(workbook.GetWorksheetByIndex(i)->GetName());
    return names;
}

// Lists of several names need extra parentheses inside EXPECT_EQ, because the preprocessor would
// split the macro's arguments at the commas within the braces.
typedef std::vector<std::string> Names;

}  // namespace

TEST(Workbook, NewWorkbookHasSheet1AndTheDefaultStyle)
{
    Workbook workbook;
    EXPECT_EQ(WorksheetNames(workbook), Names{"Sheet1"});
    EXPECT_EQ(workbook.GetNumStyle(), 1);
    ASSERT_NE(workbook.GetDefaultStyle(), nullptr);
    EXPECT_EQ(workbook.GetStyleByIndex(0), workbook.GetDefaultStyle());
    EXPECT_EQ(workbook.GetStyleByIndex(1), nullptr);
    EXPECT_EQ(workbook.GetWorksheetByIndex(1), nullptr);
}

TEST(Workbook, NewWorksheetsTakeTheFirstFreeNumber)
{
    Workbook workbook;
    workbook.CreateWorksheet();
    workbook.CreateWorksheet();
    workbook.CreateWorksheet();
    EXPECT_EQ(WorksheetNames(workbook), (Names{"Sheet1", "Sheet2", "Sheet3", "Sheet4"}));
    // Removes Sheet2, and the gap is filled before a higher number is used.
    workbook.PurgeWorksheet(1);
    EXPECT_EQ(WorksheetNames(workbook), (Names{"Sheet1", "Sheet3", "Sheet4"}));
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet2");

    // Names are compared by case here: "sheet1" no longer occupies Sheet1, so that is offered
    // next. With Sheet2 to Sheet4 in use, Sheet5 follows.
    ASSERT_TRUE(workbook.GetWorksheetByIndex(0)->SetName("sheet1"));
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet1");
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet5");
}

TEST(Workbook, RenamedOrPurgedSheetNamesAreOfferedAgain)
{
    Workbook workbook;
    for (int i = 0; i < 5; ++i)
        workbook.CreateWorksheet();
    // Of Sheet1 to Sheet6, Sheet4 becomes Data and its number is given out again at once.
    ASSERT_TRUE(workbook.GetWorksheetByIndex(3)->SetName("Data"));
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet4");
    workbook.PurgeWorksheet(1);
    // Sheet01 does not count as number 1. With Sheet2 purged as well, the next names are 1 and 2,
    // and then 7, as 3 to 6 are taken.
    ASSERT_TRUE(workbook.GetWorksheetByIndex(0)->SetName("Sheet01"));
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet1");
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet2");
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet7");
}

TEST(Workbook, WorksheetCountStopsAt65535)
{
    Workbook workbook;
    // Starts at 1 because the workbook already has one worksheet: 65534 more make 65535.
    for (uint32_t i = 1; i < 65535; ++i)
        ASSERT_NE(workbook.CreateWorksheet(), nullptr) << i;
    EXPECT_EQ(workbook.GetNumWorksheet(), 65535);
    EXPECT_STREQ(workbook.GetWorksheetByIndex(65534)->GetName(), "Sheet65535");
    EXPECT_EQ(workbook.CreateWorksheet(), nullptr);
    // Frees the name Sheet10, yet creation still fails: the limit is on the count, not on the
    // names.
    ASSERT_TRUE(workbook.GetWorksheetByIndex(9)->SetName("ten"));
    EXPECT_EQ(workbook.CreateWorksheet(), nullptr);
    EXPECT_EQ(workbook.GetNumWorksheet(), 65535);
    workbook.PurgeWorksheet(0);
    // Numbers 1 and 10 are both free now, and the lower one is taken.
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet1");
}

TEST(Workbook, OnlyWorksheetsOfTheListTakeNames)
{
    // The loader names a worksheet before appending it; until then its name
    // blocks nobody, and afterwards it does.
    Workbook workbook;
    std::unique_ptr<Worksheet> pLoaded(new BiffWorksheet(&workbook));
    // A worksheet outside the list is still refused a name that a listed one holds.
    EXPECT_FALSE(pLoaded->SetName("Sheet1"));
    ASSERT_TRUE(pLoaded->SetName("Loaded"));
    // Setting a worksheet's own name again is no conflict.
    EXPECT_TRUE(pLoaded->SetName("Loaded"));
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    ASSERT_TRUE(pFirst->SetName("Loaded"));
    // Gives the name back before the append, so that no two listed worksheets share it.
    ASSERT_TRUE(pFirst->SetName("Sheet1"));
    ASSERT_TRUE(workbook.GetImplementation()->AppendWorksheet(pLoaded.get()));
    // Released only once the append has succeeded, as the workbook owns the worksheet from then
    // on. Had the assertion above failed, the unique_ptr would still delete it.
    pLoaded.release();
    EXPECT_FALSE(pFirst->SetName("Loaded"));
    EXPECT_STREQ(workbook.CreateWorksheet()->GetName(), "Sheet2");
}

TEST(Workbook, PurgeWorksheetKeepsOneWorksheetAndIgnoresBadIndexes)
{
    Workbook workbook;
    // Puts a value in the only worksheet, so that the empty cell below shows its contents went
    // with the purge although a Sheet1 remains.
    workbook.GetWorksheetByIndex(0)->GetCell(0, 0)->SetFloat(1.0);
    workbook.PurgeWorksheet(0);
    ASSERT_EQ(workbook.GetNumWorksheet(), 1);
    EXPECT_STREQ(workbook.GetWorksheetByIndex(0)->GetName(), "Sheet1");
    EXPECT_EQ(workbook.GetWorksheetByIndex(0)->GetCell(0, 0)->GetType(), Cell::TYPE_EMPTY);

    workbook.CreateWorksheet();
    // Index 5 does not exist, and the list stays as it was.
    workbook.PurgeWorksheet(5);
    EXPECT_EQ(WorksheetNames(workbook), (Names{"Sheet1", "Sheet2"}));
    // A purged worksheet's name is free for the others again.
    workbook.PurgeWorksheet(0);
    EXPECT_TRUE(workbook.GetWorksheetByIndex(0)->SetName("Sheet1"));
}

TEST(Workbook, ClearReturnsToANewWorkbook)
{
    Workbook workbook;
    workbook.CreateWorksheet()->SetName("Data");
    workbook.CreateStyle();
    // Fills the third table, so that Clear is checked for worksheets, styles and shared strings
    // alike.
    workbook.GetWorkbookGlobals()->AddSharedString("x");
    workbook.Clear();
    EXPECT_EQ(WorksheetNames(workbook), Names{"Sheet1"});
    EXPECT_EQ(workbook.GetNumStyle(), 1);
    EXPECT_EQ(workbook.GetWorkbookGlobals()->GetNumSharedString(), 0u);
}

TEST(Workbook, StylesGetConsecutiveXfIndexes)
{
    Workbook workbook;
    Style* pSecond = workbook.CreateStyle();
    Style* pThird = workbook.CreateStyle();
    EXPECT_EQ(workbook.GetNumStyle(), 3);
    EXPECT_EQ(workbook.GetStyleByIndex(2), pThird);
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    // XF indexes start at 15 for the default style, so the style at position i has index 15 + i.
    EXPECT_EQ(pGlobals->GetXfIndex(workbook.GetDefaultStyle()), 15);
    EXPECT_EQ(pGlobals->GetXfIndex(pSecond), 16);
    EXPECT_EQ(pGlobals->GetXfIndex(pThird), 17);
}

TEST(WorkbookGlobals, XfIndexOfAForeignStyleFailsItsCheck)
{
    WorkbookGlobals globals;
    WorkbookGlobals other;
    // The foreign style is also a first one, so the lookup has to go by object, not by position or
    // equal contents. HasStyle answers the same question without throwing.
    EXPECT_THROW(globals.GetXfIndex(other.GetStyleByIndex(0)), std::runtime_error);
    EXPECT_THROW(globals.GetXfIndex(nullptr), std::runtime_error);
    EXPECT_FALSE(globals.HasStyle(other.GetStyleByIndex(0)));
    EXPECT_TRUE(globals.HasStyle(globals.GetStyleByIndex(0)));
}

TEST(WorkbookGlobals, StyleTableStopsWhereTheXfCountEnds)
{
    WorkbookGlobals globals;
    Style* pLast = nullptr;
    // The table starts with one style, so 65519 more fill it to 65520. The last sits at position
    // 65519 and has XF index 65519 + 15 = 65534.
    for (int i = 1; i < 65520; ++i) {
        pLast = globals.CreateStyle();
        ASSERT_NE(pLast, nullptr) << i;
    }
    EXPECT_EQ(globals.GetNumStyle(), 65520);
    EXPECT_EQ(globals.GetXfIndex(pLast), 65534);
    EXPECT_EQ(globals.CreateStyle(), nullptr);
    EXPECT_EQ(globals.GetNumStyle(), 65520);
}

TEST(WorkbookGlobals, SharedStringsFindTheFirstEqualEntry)
{
    WorkbookGlobals globals;
    EXPECT_EQ(globals.AddSharedString("a"), 0u);
    EXPECT_EQ(globals.AddSharedString("b"), 1u);
    EXPECT_EQ(globals.AddSharedString("a"), 0u);
    EXPECT_EQ(globals.AddSharedString("A"), 2u);
    EXPECT_EQ(globals.AddSharedString(""), 3u);
    // The explicit length keeps the zero byte and the b after it; built from a plain C string it
    // would be "a" and give index 0.
    EXPECT_EQ(globals.AddSharedString(std::string("a\0b", 3)), 4u);
    EXPECT_EQ(globals.AddSharedString(std::string("a\0b", 3)), 4u);
    EXPECT_EQ(globals.GetNumSharedString(), 5u);
    EXPECT_STREQ(globals.GetSharedStringByIndex(2), "A");

    // A loaded SST may list a string twice; searches then name the first.
    globals.AppendSharedString("b");
    // Appending does not search, so the second "b" takes index 5 while lookups keep returning 1.
    EXPECT_EQ(globals.GetNumSharedString(), 6u);
    EXPECT_EQ(globals.AddSharedString("b"), 1u);
    globals.AppendSharedString("new");
    // An appended entry can be found by later searches, here at index 6.
    EXPECT_EQ(globals.AddSharedString("new"), 6u);
}

TEST(WorkbookGlobals, SharedStringOutOfRangeFailsItsCheck)
{
    WorkbookGlobals globals;
    EXPECT_THROW(globals.GetSharedStringByIndex(0), std::runtime_error);
    globals.AddSharedString("x");
    EXPECT_STREQ(globals.GetSharedStringByIndex(0), "x");
    // An index equal to the count is the first one out of range.
    EXPECT_THROW(globals.GetSharedStringByIndex(1), std::runtime_error);
    EXPECT_THROW(globals.GetSharedStringByIndex(0xFFFFFFFFu), std::runtime_error);
}

TEST(WorkbookGlobals, PicturesGetOneBasedIdentifiers)
{
    WorkbookGlobals globals;
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(globals.AddPicture(0, bytes, 3), 1u);
    EXPECT_EQ(globals.AddPicture(1, bytes, 3), 2u);
    // The same bytes again get a new identifier: pictures are not merged the way shared strings
    // are.
    EXPECT_EQ(globals.AddPicture(0, bytes, 3), 3u);
    // Entries are read by zero-based index, so entry 1 is the picture with identifier 2.
    EXPECT_EQ(globals.GetPictureEntry(1).nFormat, 1);
    // The table keeps the caller's pointer, not a copy, so the bytes must stay alive while the
    // entry is in use.
    EXPECT_EQ(globals.GetPictureEntry(1).pData, bytes);
    EXPECT_EQ(globals.GetPictureEntry(1).nDataSize, 3u);
    globals.ClearSaveTables();
    EXPECT_EQ(globals.AddPicture(0, bytes, 3), 1u);
}

TEST(WorkbookGlobals, WorksheetRangesAreFoundOrAppended)
{
    WorkbookGlobals globals;
    EXPECT_EQ(globals.GetWorksheetRangeIndex(0, 0), 0);
    EXPECT_EQ(globals.GetWorksheetRangeIndex(0, 2), 1);
    EXPECT_EQ(globals.GetWorksheetRangeIndex(0, 0), 0);
    // A reversed pair is a range of its own; it is not matched with (0, 2).
    EXPECT_EQ(globals.GetWorksheetRangeIndex(2, 0), 2);
    EXPECT_EQ(globals.GetWorksheetRange(1).nFirstWorksheet, 0);
    EXPECT_EQ(globals.GetWorksheetRange(1).nLastWorksheet, 2);
    EXPECT_THROW(globals.GetWorksheetRange(3), std::runtime_error);
}

TEST(WorkbookGlobals, ClearSaveTablesEmptiesTheSaveTablesOnly)
{
    WorkbookGlobals globals;
    globals.CreateStyle();
    globals.AddSharedString("a");
    globals.AddSharedString("b");
    globals.GetWorksheetRangeIndex(1, 1);
    globals.ClearSaveTables();
    EXPECT_EQ(globals.GetNumSharedString(), 0u);
    EXPECT_EQ(globals.GetNumWorksheetRange(), 0u);
    EXPECT_EQ(globals.GetNumPictureEntry(), 0u);
    // Two styles remain, the default and the created one, as styles are not among the save tables.
    EXPECT_EQ(globals.GetNumStyle(), 2);
    // The same save again fills the same tables.
    EXPECT_EQ(globals.AddSharedString("b"), 0u);
    // The order is the reverse of the first round, so the indexes come from the new calls and not
    // from anything remembered.
    EXPECT_EQ(globals.AddSharedString("a"), 1u);
    EXPECT_EQ(globals.GetWorksheetRangeIndex(1, 1), 0);
}
