// Saves a small workbook through the installed library and loads it back, so one
// run touches the model, the BIFF8 layer, the container and both image libraries.
//
// Usage: LedgerkiteConsumer OUT.xls PICTURE.jpg

#include <cstdio>

#include "model/Cell.h"
#include "model/Picture.h"
#include "model/Style.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.xls PICTURE.jpg\n", argv[0]);
        return 2;
    }
    Ledgerkite::Workbook workbook;
    Ledgerkite::Worksheet* pPrices = workbook.GetWorksheetByIndex(0);
    pPrices->SetName("Prices");
    Ledgerkite::Style* pHeader = workbook.CreateStyle();
    pHeader->SetBold(true);
    pHeader->SetSize(16);
    pPrices->GetCellByAddress("A1")->SetString("Fruit");
    pPrices->GetCellByAddress("A1")->SetStyle(pHeader);
    pPrices->GetCellByAddress("A2")->SetString("Pears");
    pPrices->GetCellByAddress("B2")->SetFloat(2.5);
    pPrices->GetCellByAddress("B3")->SetFormula("=B2*2");
    Ledgerkite::Worksheet* pNotes = workbook.CreateWorksheet();
    pNotes->SetName("Notes");
    pNotes->GetCell(3, 7)->SetBoolean(true);
    if (!pNotes->CreatePicture(argv[2]))
        return 1;
    if (!workbook.Save(argv[1]))
        return 1;

    Ledgerkite::Workbook loaded;
    if (!loaded.Load(argv[1]))
        return 1;
    Ledgerkite::Worksheet* pLoaded = loaded.GetWorksheetByIndex(0);
    std::printf("%s: %s %g, %u worksheets, %u picture\n", pLoaded->GetName(),
                pLoaded->GetCellByAddress("A2")->GetString(), pLoaded->GetCellByAddress("B2")->GetFloat(),
                loaded.GetNumWorksheet(), loaded.GetWorksheetByIndex(1)->GetNumPicture());
    return 0;
}
