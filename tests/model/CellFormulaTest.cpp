/*
 * Sets formulas on cells of a fresh workbook and compares the text GetFormula prints. That text is
 * produced from the cell's present state and not kept as typed, so it follows worksheet renames
 * and removals and drops blanks that carry no meaning. A cell with no formula to show prints a
 * lone "=".
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

TEST(CellFormula, CellsWithoutAFormulaPrintEquals)
{
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    EXPECT_STREQ(pWorksheet->GetCell(0, 0)->GetFormula(), "=");
    pWorksheet->GetCell(1, 0)->SetString("x");
    EXPECT_STREQ(pWorksheet->GetCell(1, 0)->GetFormula(), "=");
    pWorksheet->GetCell(2, 0)->SetFloat(2);
    EXPECT_STREQ(pWorksheet->GetCell(2, 0)->GetFormula(), "=");
}

TEST(CellFormula, SetFormulaMakesAFormulaCell)
{
    Workbook workbook;
    Cell* pCell = workbook.GetWorksheetByIndex(0)->GetCell(0, 0);
    pCell->SetFormula("=1+2");
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_FORMULA);
    EXPECT_STREQ(pCell->GetString(), "");
    EXPECT_STREQ(pCell->GetFormula(), "=1+2");

    // Without its leading "=" the text gives no formula to print, yet the cell still becomes a
    // formula cell and loses the earlier "=1+2".
    pCell->SetFormula("1+2");
    EXPECT_EQ(pCell->GetType(), Cell::TYPE_FORMULA);
    EXPECT_STREQ(pCell->GetFormula(), "=");

    pCell->SetFormula("=SUM(A1:B2)");
    pCell->SetFloat(1.5);
    EXPECT_STREQ(pCell->GetFormula(), "=");
    pCell->SetFormula("=A1*2");
    EXPECT_STREQ(pCell->GetFormula(), "=A1*2");
    EXPECT_THROW(pCell->GetImplementation()->SetFormula(nullptr), std::runtime_error);
}

TEST(CellFormula, ReferencesShowTheWorksheetsCurrentNames)
{
    Workbook workbook;
    // Has to exist before the formula is set, which names it as Sheet2.
    Worksheet* pOther = workbook.CreateWorksheet();
    Cell* pCell = workbook.GetWorksheetByIndex(0)->GetCell(0, 0);
    pCell->SetFormula("=Sheet2!A1+'Sheet1:Sheet2'!B2:C3");
    // The quotes typed around the sheet range are gone, since neither name needs them; the blank
    // in "Q1 Results" brings them back.
    EXPECT_STREQ(pCell->GetFormula(), "=Sheet2!A1+Sheet1:Sheet2!B2:C3");
    ASSERT_TRUE(pOther->SetName("Q1 Results"));
    EXPECT_STREQ(pCell->GetFormula(), "='Q1 Results'!A1+'Sheet1:Q1 Results'!B2:C3");
    workbook.PurgeWorksheet(1);
    // The range becomes #REF! too, although its first worksheet, Sheet1, is still there.
    EXPECT_STREQ(pCell->GetFormula(), "=#REF!A1+#REF!B2:C3");
}

TEST(CellFormula, FormulaCellsAreEqualWhenTheyPrintAlike)
{
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    pWorksheet->GetCell(0, 0)->SetFormula("=1+2");
    pWorksheet->GetCell(1, 0)->SetFormula("=1+2 ");
    pWorksheet->GetCell(2, 0)->SetFormula("=1+3");
    pWorksheet->GetCell(3, 0)->SetString("=1+2");
    EXPECT_TRUE(pWorksheet->GetCell(0, 0)->Equals(*pWorksheet->GetCell(1, 0)));
    EXPECT_FALSE(pWorksheet->GetCell(0, 0)->Equals(*pWorksheet->GetCell(2, 0)));
    // Text that looks the same as the formula does not match, because the types differ.
    EXPECT_FALSE(pWorksheet->GetCell(0, 0)->Equals(*pWorksheet->GetCell(3, 0)));
}

}  // namespace
