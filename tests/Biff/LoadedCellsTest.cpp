// The cells of a worksheet being loaded: looked up within its columns, styled
// by XF index.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/LoadedCells.h"
#include "Biff/ReadingSheet.h"
#include "model/Cell.h"

using namespace Ledgerkite;
using namespace TestSupport;

TEST(LoadedCells, CellsWithinTheColumnsTakeTheStyleOfTheirXf)
{
    // "Style kept" cases expect style 1 to survive an XF that offers no cell style, while XF 15
    // does replace it with the default. Column 0x10001 would become column 1 if cut to 16 bits and
    // wrongly fill B3, so the lookup has to compare the full 32-bit number.
    const struct Case {
        const char* szName;
        uint32_t nColumn;
        uint16_t nXfIndex;
        std::vector<std::string> cells;
    } cases[] = {
        {"cell XF 16", 1, 16, {"B3 text t style 1"}},
        {"cell XF 15", 1, 15, {"B3 text t"}},
        {"style XF, style kept", 1, 5, {"B3 text t style 1"}},
        {"XF that made no style, style kept", 1, 17, {"B3 text t style 1"}},
        {"last column", 255, 15, {"IV3 text t"}},
        {"past the last column", 256, 16, {}},
        {"past 16 bits", 0x10001, 16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        ReadingSheet sheet(TwoCellStyles());
        const LoadedCells cells(sheet.GetSheet(), sheet.GetGlobals());
        Cell* pCell = cells.GetCell(c.nColumn, 2);
        if (pCell != nullptr) {
            cells.SetText(pCell, "t");
            // Every case starts from style 1.
            cells.SetStyle(pCell, 16);
        }
        // For a column past the last one pCell is null here, and SetStyle has to accept that
        // without making a cell.
        cells.SetStyle(pCell, c.nXfIndex);
        EXPECT_EQ(sheet.DescribeCells(), c.cells);
    }
}

TEST(LoadedCells, CellRecordsAreTheRecordsOfOneOrMoreCells)
{
    // The number of the type is printed on a failure, as the loop gives no other hint which one it
    // was.
    for (const uint16_t nType :
         {BiffRecord::TYPE_FORMULA, BiffRecord::TYPE_LABELSST, BiffRecord::TYPE_LABEL,
          BiffRecord::TYPE_RSTRING, BiffRecord::TYPE_BLANK, BiffRecord::TYPE_NUMBER, BiffRecord::TYPE_RK,
          BiffRecord::TYPE_BOOLERR, BiffRecord::TYPE_MULRK, BiffRecord::TYPE_MULBLANK})
        EXPECT_TRUE(LoadedCells::IsCellRecord(nType)) << nType;
    // STRING is not among the cell records although it carries a formula's text: it has no cell
    // address of its own and belongs to the FORMULA before it.
    for (const uint16_t nType :
         {BiffRecord::TYPE_STRING, BiffRecord::TYPE_ROW, BiffRecord::TYPE_COLINFO, BiffRecord::TYPE_OBJ})
        EXPECT_FALSE(LoadedCells::IsCellRecord(nType)) << nType;
}
