/*
 * Builds a workbook with hidden rows and columns through the model's setters, where a size of 0
 * hides a line.
 */
#include "Biff/HiddenLinesWorkbook.h"

#include "model/Cell.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace TestSupport {

void AddHiddenLines(Workbook& workbook)
{
    Worksheet* pFirst = workbook.GetWorksheetByIndex(0);
    workbook.CreateWorksheet()->SetRowHeight(0, 0);
    workbook.CreateWorksheet();
    pFirst->SetColumnWidth(2, 0);
    pFirst->SetColumnWidth(3, 0);
    pFirst->SetColumnWidth(5, 100);
    pFirst->SetRowHeight(1, 0);
    pFirst->SetRowHeight(4, 0);
    pFirst->SetRowHeight(6, 30);
    // Indices count from 0, column before row, so this is A5 in the hidden row 5.
    pFirst->GetCell(0, 4)->SetFloat(4);
}

}  // namespace TestSupport
