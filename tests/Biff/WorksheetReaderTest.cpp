// A worksheet substream's records handed each to the reader of its kind:
// exact records in, the worksheet's cells, sizes and pictures out.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/ReadingSheet.h"
#include "Biff/WorksheetReader.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// A NUMBER record with cell format 15, the value the other cells here use too.
std::vector<uint8_t> Number(uint16_t nRow, uint16_t nColumn, double fValue)
{
    return RecordBytes(0x0203, CellData(nRow, nColumn, 15, DoubleBytes(fValue)));
}

// A FORMULA in A1 whose text result (a shared formula's, so it is kept) follows in STRING.
const std::vector<uint8_t> TEXT_FORMULA = RecordBytes(
    0x0006, CellData(0, 0, 15, Hex("00 00 00 00 00 00 FF FF 00 00 00 00 00 00 05 00 01 00 00 00 00")));
// The STRING record with the text that belongs to TEXT_FORMULA. It names no cell, so the reader
// has to remember which formula is still waiting for its result.
const std::vector<uint8_t> TEXT_RESULT = RecordBytes(0x0207, CompressedString("cached"));

std::vector<std::string> CellsOf(const std::vector<uint8_t>& records)
{
    // The shared string table holds one entry, so index 0 in a LABELSST record means "shared".
    ReadingSheet sheet(RecordBytes(SstRecord({"shared"})));
    // The record list is a temporary that lives until the end of this statement, which is long
    // enough because the cells are described from the sheet and not from the records.
    WorksheetReader(sheet.GetSheet(), sheet.GetGlobals()).ReadRecords(*ReadWorksheetRecords(records));
    return sheet.DescribeCells();
}

}  // namespace

TEST(WorksheetReader, HandsEachRecordToItsReader)
{
    // The STRING cases fix how long a formula waits for its text: a record that is no cell leaves
    // it waiting, while another cell ends the wait and leaves A1 empty. For the chart, cells
    // between the nested BOF and EOF must be skipped and reading must go on behind them, so C1 is
    // there and B1 is not.
    const struct Case {
        const char* szName;
        std::vector<uint8_t> records;
        std::vector<std::string> cells;
    } cases[] = {
        {"cell records of each kind",
         Concat({Number(0, 0, 1.5), RecordBytes(0x00FD, CellData(0, 1, 15, Uint32Bytes(0))),
                 RecordBytes(0x0204, CellData(0, 2, 15, CompressedString("own"))), TEXT_FORMULA,
                 TEXT_RESULT}),
         {"A1 text cached", "B1 text shared", "C1 text own"}},
        {"a STRING behind a non-cell record still holds the result",
         Concat({TEXT_FORMULA, RecordBytes(0x04BC, Hex("00 00")), TEXT_RESULT}),
         {"A1 text cached"}},
        {"a STRING behind another cell holds none",
         Concat({TEXT_FORMULA, Number(1, 0, 2), TEXT_RESULT}),
         {"A1 empty", "A2 number 2"}},
        {"an embedded chart's records are no cells",
         Concat({Number(0, 0, 1),
                 XlsBuilder().Bof(0x20).Record(0x0203, CellData(0, 1, 15, DoubleBytes(9))).Eof().GetBytes(),
                 Number(0, 2, 3)}),
         {"A1 number 1", "C1 number 3"}},
        {"unknown records passed over",
         Concat({RecordBytes(0x1234, Hex("01 02")), Number(0, 0, 1)}),
         {"A1 number 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(CellsOf(c.records), c.cells);
    }
}

TEST(WorksheetReader, WidthsAndHeightsGoToTheSheet)
{
    // COLINFO covers columns 2 to 3 with width 0x0E49 = 3657, and 3657 * 7 / 256 is 100 pixels.
    // ROW gives row 4 a height of 0x012C = 300 twips, and 300 / 15 is 20 pixels.
    ReadingSheet sheet;
    WorksheetReader(sheet.GetSheet(), sheet.GetGlobals())
        .ReadRecords(*ReadWorksheetRecords(
            Concat({RecordBytes(0x007D, Hex("02 00 03 00 49 0E 0F 00 00 00 00 00")),
                    RecordBytes(0x0208, Hex("04 00 00 00 FF 00 2C 01 00 00 00 00 40 01 0F 00"))})));
    // Column 3 is the last of the range, so this also shows that the range includes its end.
    EXPECT_EQ(sheet.GetSheet()->GetColumnWidth(3), 100);
    EXPECT_EQ(sheet.GetSheet()->GetRowHeight(4), 20);
}
