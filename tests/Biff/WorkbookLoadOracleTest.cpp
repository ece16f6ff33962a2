// Files as other programs write them, loaded, judged by python3-xlrd's reading
// of the same file and of the copy this library saves from it.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/OracleTools.h"
#include "Biff/RealFileCorpus.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/CellTable.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

const std::string TOOLS = std::string(QUILLMARSH_SOURCE_DIR) + "/tests/tools/";

// A workbook's worksheet names and its cells that hold a value, in the same
// words for the model and for xlrd; a formula counts as one, whatever its result.
struct Contents {
    std::vector<std::string> names;
    std::set<std::string> cells;
};

std::string NumberText(double fValue)
{
    char sz[40];
    std::snprintf(sz, sizeof(sz), "%.17g", fValue);
    return sz;
}

std::string CellLine(size_t nSheet, uint16_t nRow, uint16_t nColumn, const std::string& sValue)
{
    return std::to_string(nSheet) + " " + std::to_string(nRow) + " " + std::to_string(nColumn) + " " + sValue;
}

Contents ContentsOf(const Workbook& workbook)
{
    Contents contents;
    for (uint16_t nSheet = 0; nSheet < workbook.GetNumWorksheet(); ++nSheet) {
        Worksheet* pWorksheet = workbook.GetWorksheetByIndex(nSheet);
        contents.names.push_back(pWorksheet->GetName());
        for (const CellTable::Item item : pWorksheet->GetImplementation()->GetCellTable()) {
            const Cell* pCell = item.pCell;
            std::string sValue;
            switch (pCell->GetType()) {
            case Cell::TYPE_STRING:
                sValue = std::string("text ") + pCell->GetString();
                break;
            case Cell::TYPE_FLOAT:
                sValue = "number " + NumberText(pCell->GetFloat());
                break;
            case Cell::TYPE_BOOLEAN:
                sValue = pCell->GetBoolean() ? "boolean 1" : "boolean 0";
                break;
            case Cell::TYPE_FORMULA:
                sValue = "formula";
                break;
            default:
                continue;
            }
            contents.cells.insert(CellLine(nSheet, item.coordinate.nY, item.coordinate.nX, sValue));
        }
    }
    return contents;
}

Contents XlrdContentsOf(const std::string& sPath)
{
    const RealFileCorpus::XlrdBook book = RealFileCorpus::ReadWithXlrd(sPath);
    Contents contents;
    contents.names = book.sheetNameVector;
    for (const RealFileCorpus::XlrdCell& cell : book.cellVector) {
        std::string sValue;
        if (cell.sKind == "text")
            sValue = "text " + cell.sValue;
        else if (cell.sKind == "number")
            sValue = "number " + NumberText(std::strtod(cell.sValue.c_str(), nullptr));
        else if (cell.sKind == "boolean")
            sValue = "boolean " + cell.sValue;
        else if (cell.sKind == "formula")
            sValue = "formula";
        else
            continue;
        const auto [nSheet, nRow, nColumn] = cell.position;
        contents.cells.insert(CellLine(nSheet, nRow, nColumn, sValue));
    }
    return contents;
}

// One font and the 15 style XFs with cell XF 15, as xlrd needs them for the cells' formats.
std::vector<uint8_t> DefaultFormats()
{
    std::vector<uint8_t> bytes = RecordBytes(
        0x0031, Concat({Hex("C8 00 00 00 FF 7F 90 01 00 00 00 00 00 00 05 00"), {'A', 'r', 'i', 'a', 'l'}}));
    for (int i = 0; i < 16; ++i)
        bytes = Concat({bytes, RecordBytes(0x00E0, std::vector<uint8_t>(20, 0))});
    return bytes;
}

// A file of a globals substream with a BOUNDSHEET per worksheet substream,
// which names its position, as xlrd needs it to find the worksheet.
std::string WriteWorkbook(const std::string& sFileName, const std::vector<std::string>& names,
                          const std::vector<uint8_t>& records,
                          const std::vector<std::vector<uint8_t>>& worksheets)
{
    const std::vector<uint8_t> globalsRecords = Concat({DefaultFormats(), records});
    // Positions do not change the globals' size.
    uint32_t nPosition = uint32_t(XlsBuilder().Globals(names, globalsRecords).GetBytes().size());
    XlsBuilder builder;
    builder.Bof(5);
    for (size_t i = 0; i < names.size(); ++i) {
        SheetRecord sheet(names[i]);
        sheet.SetStreamPosition(nPosition);
        builder.Record(sheet);
        nPosition += uint32_t(worksheets[i].size());
    }
    builder.Bytes(globalsRecords).Eof();
    for (const std::vector<uint8_t>& worksheet : worksheets)
        builder.Bytes(worksheet);
    return builder.WriteFile(sFileName);
}

// The file loads as xlrd reads it, and so does the copy saved from it.
void ExpectLoadsAsXlrdReadsIt(const std::string& sPath, const Contents& expected)
{
    Workbook workbook;
    ASSERT_TRUE(workbook.Load(sPath.c_str()));
    const Contents loaded = ContentsOf(workbook);
    EXPECT_EQ(loaded.names, expected.names);
    EXPECT_EQ(loaded.cells, expected.cells);
    const std::string sSaved = sPath + ".saved.xls";
    ASSERT_TRUE(workbook.Save(sSaved.c_str()));
    const Contents saved = XlrdContentsOf(sSaved);
    EXPECT_EQ(saved.names, expected.names);
    EXPECT_EQ(saved.cells, expected.cells);
}

}  // namespace

TEST(WorkbookLoadOracle, ChartSheetsOfSpreadsheetWriteExcelAreLeftOut)
{
    for (const char* szPlacement : {"before", "between", "after"}) {
        SCOPED_TRACE(szPlacement);
        const std::string sPath = TemporaryPath(std::string("chart-sheet-") + szPlacement + ".xls");
        TestSupport::RunProgram({"perl", TOOLS + "writeexcel_chart_sheet.pl", sPath, szPlacement});
        const Contents xlrd = XlrdContentsOf(sPath);
        ASSERT_EQ(xlrd.names, (std::vector<std::string>{"Data", "Notes \xC3\xA9"}));
        EXPECT_EQ(xlrd.cells.count(CellLine(1, 1, 0, "number 42")), 1u);
        ExpectLoadsAsXlrdReadsIt(sPath, xlrd);
    }
}

TEST(WorkbookLoadOracle, SharedStringsWithPhoneticBlocksOverContinueRecords)
{
    // "ab" with two formatting runs and a phonetic block: its second
    // character in the first CONTINUE (after a grbit byte) with the first
    // run, the second run and the block in the second (with no grbit byte).
    // Then "xy" with a phonetic block only, which the third CONTINUE carries
    // on, and "z" after it.
    const std::vector<uint8_t> sst = Hex("03 00 00 00 03 00 00 00"
                                         "02 00 0C 02 00 04 00 00 00 61");
    const std::vector<uint8_t> firstContinue = Hex("00 62 00 00 01 00");
    const std::vector<uint8_t> secondContinue = Hex("01 00 02 00 E5 A4 A7 E5"
                                                    "02 00 04 06 00 00 00 78 79 E3 82 A2");
    const std::vector<uint8_t> thirdContinue = Hex("E3 82 A4 01 00 00 7A");
    const std::vector<uint8_t> cells = Concat({RecordBytes(0x00FD, CellData(0, 0, 15, Uint32Bytes(0))),
                                               RecordBytes(0x00FD, CellData(1, 0, 15, Uint32Bytes(1))),
                                               RecordBytes(0x00FD, CellData(2, 0, 15, Uint32Bytes(2)))});
    const std::string sPath =
        WriteWorkbook("phonetic.xls", {"Phonetic"},
                      Concat({RecordBytes(0x00FC, sst), RecordBytes(0x003C, firstContinue),
                              RecordBytes(0x003C, secondContinue), RecordBytes(0x003C, thirdContinue)}),
                      {WorksheetSubstream(cells)});

    const Contents xlrd = XlrdContentsOf(sPath);
    EXPECT_EQ(xlrd.cells, (std::set<std::string>{CellLine(0, 0, 0, "text ab"), CellLine(0, 1, 0, "text xy"),
                                                 CellLine(0, 2, 0, "text z")}));
    ExpectLoadsAsXlrdReadsIt(sPath, xlrd);
}

TEST(WorkbookLoadOracle, AFileCutInsideItsLastSector)
{
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    for (uint16_t nRow = 0; nRow < 300; ++nRow) {
        pWorksheet->GetCell(0, nRow)->SetFloat(nRow * 0.5);
        pWorksheet->GetCell(1, nRow)->SetString(("row " + std::to_string(nRow)).c_str());
    }
    const std::string sWhole = TemporaryPath("whole.xls");
    ASSERT_TRUE(workbook.Save(sWhole.c_str()));
    // The file ends with the stream "Workbook", its last EOF record (0A 00
    // 00 00) and zeros: the rest of its sector and free sectors. Those are
    // left out, as some writers do, ending the file inside a sector.
    std::vector<uint8_t> bytes = ReadFile(sWhole);
    while (!bytes.empty() && bytes.back() == 0)
        bytes.pop_back();
    ASSERT_EQ(bytes.back(), 0x0A);
    bytes.resize(bytes.size() + 3, 0);
    ASSERT_NE(bytes.size() % 512, 0u);
    const std::string sCut = TemporaryPath("cut.xls");
    WriteFile(sCut, bytes);

    const Contents xlrd = XlrdContentsOf(sCut);
    EXPECT_EQ(xlrd.cells.size(), 600u);
    ExpectLoadsAsXlrdReadsIt(sCut, xlrd);
}

TEST(WorkbookLoadOracle, SheetsThatShareANameAreSavedUnderNamesOfTheirOwn)
{
    const std::string sPath =
        WriteWorkbook("same-names.xls", {"Same", "Same"}, {},
                      {WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1)))),
                       WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(2))))});
    Contents xlrd = XlrdContentsOf(sPath);
    ASSERT_EQ(xlrd.names, (std::vector<std::string>{"Same", "Same"}));
    xlrd.names[1] = "Sheet1";
    ExpectLoadsAsXlrdReadsIt(sPath, xlrd);
}
