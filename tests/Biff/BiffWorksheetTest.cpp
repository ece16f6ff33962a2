/*
 * Checks that a Workbook hands out its worksheets as BiffWorksheet objects, and deletes one that
 * holds a cell through a pointer to its Worksheet base.
 */
#include <gtest/gtest.h>

#include "Biff/BiffWorksheet.h"
#include "model/Cell.h"
#include "model/Workbook.h"

using namespace Ledgerkite;

TEST(BiffWorksheet, EveryWorksheetOfAWorkbookIsOne)
{
    Workbook workbook;
    workbook.CreateWorksheet();
    for (uint16_t i = 0; i < workbook.GetNumWorksheet(); ++i)
        EXPECT_NE(dynamic_cast<BiffWorksheet*>(workbook.GetWorksheetByIndex(i)), nullptr);
    // A new workbook starts with one sheet and the test added another, so the second purge hits
    // the last one; index 0 must still give a BiffWorksheet.
    workbook.PurgeWorksheet(0);
    workbook.PurgeWorksheet(0);
    EXPECT_NE(dynamic_cast<BiffWorksheet*>(workbook.GetWorksheetByIndex(0)), nullptr);
}

TEST(BiffWorksheet, KeepsItsStreamSizeAndFreesItsCellsThroughTheBase)
{
    Workbook workbook;
    Worksheet* pWorksheet = new BiffWorksheet(&workbook);
    pWorksheet->GetCell(1, 1)->SetString("text");
    BiffWorksheet* pBiffWorksheet = static_cast<BiffWorksheet*>(pWorksheet);
    EXPECT_EQ(pBiffWorksheet->GetStreamSize(), 0u);
    pBiffWorksheet->SetStreamSize(1234);
    EXPECT_EQ(pBiffWorksheet->GetStreamSize(), 1234u);
    delete pWorksheet;
}
