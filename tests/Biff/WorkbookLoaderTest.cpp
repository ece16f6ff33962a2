#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/WorkbookLoader.h"
#include "Biff/XlsBuilder.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/Workbook.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

const uint16_t BOF_CHART = 0x0020;
const uint16_t BOF_MACRO = 0x0040;

// A worksheet holding the number n in A1.
std::vector<uint8_t> Worksheet(int n)
{
    return WorksheetSubstream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(n))));
}

// A chart substream with an embedded chart inside, each up to its own EOF.
std::vector<uint8_t> NestedChart()
{
    const std::vector<uint8_t> inner = XlsBuilder().Bof(BOF_CHART).Record(0x1002, Hex("01")).Eof().GetBytes();
    return XlsBuilder().Bof(BOF_CHART).Bytes(inner).Record(0x1002, Hex("02")).Eof().GetBytes();
}

const std::vector<uint8_t> GLOBALS = XlsBuilder().Globals({"One", "Two"}).GetBytes();

struct LoaderCase {
    const char* szName;
    std::vector<uint8_t> stream;
    // Whether the loader says it read the stream to its end, and the failed check ("" for none).
    bool bLoaded;
    const char* szCheck;
    // Each worksheet read, by name ("unnamed" before the load has named them)
    // and the number in its A1.
    const char* szWorksheets;
};

const LoaderCase LOADER_CASES[] = {
    {"the globals alone: one new worksheet", GLOBALS, true, "", "Sheet1 -"},
    {"the globals and the worksheets in stream order", Concat({GLOBALS, Worksheet(1), Worksheet(2)}), true,
     "", "One 1, Two 2"},
    {"a chart sheet stepped over by BOF depth", Concat({GLOBALS, Worksheet(1), NestedChart(), Worksheet(2)}),
     true, "", "One 1, Two 2"},
    {"a macro sheet stepped over",
     Concat({GLOBALS, XlsBuilder().Bof(BOF_MACRO).Eof().GetBytes(), Worksheet(1)}), true, "", "One 1"},
    {"padding shorter than a record header", Concat({GLOBALS, Worksheet(1), Hex("00 00 00")}), true, "",
     "One 1"},
    {"padding over more than one piece", Concat({GLOBALS, Worksheet(1), std::vector<uint8_t>(9000, 0)}), true,
     "", "One 1"},
    {"zeros with a byte behind them in a later piece: the zeros are read as a record",
     Concat({GLOBALS, Worksheet(1), std::vector<uint8_t>(5000, 0), Hex("01")}), false, "false", "unnamed 1"},
    {"an empty stream", {}, false, "", ""},
    {"a worksheet in front of the globals: refused before it is read", Concat({Worksheet(1), GLOBALS}), false,
     "", ""},
    {"a chart sheet in front of the globals", Concat({NestedChart(), GLOBALS}), false, "false", ""},
    {"a second globals", Concat({GLOBALS, Worksheet(1), GLOBALS}), false, "second workbook-globals substream",
     "unnamed 1"},
};

std::string WorksheetsText(const Workbook& workbook)
{
    std::string sText;
    for (uint16_t i = 0; i < workbook.GetNumWorksheet(); ++i) {
        Ledgerkite::Worksheet* pWorksheet = workbook.GetWorksheetByIndex(i);
        const Cell* pCell = pWorksheet->GetCell(0, 0);
        const std::string sName = pWorksheet->GetName();
        sText += std::string(i == 0 ? "" : ", ") + (sName.empty() ? "unnamed" : sName) + " " +
                 (pCell->GetType() == Cell::TYPE_FLOAT ? std::to_string(int(pCell->GetFloat())) : "-");
    }
    return sText;
}

}  // namespace

TEST(WorkbookLoader, ReadsTheSubstreamsInStreamOrder)
{
    for (const LoaderCase& loaderCase : LOADER_CASES) {
        SCOPED_TRACE(loaderCase.szName);
        const std::string sPath = XlsBuilder().Bytes(loaderCase.stream).WriteFile("loader.xls");
        // The loader takes a workbook that holds nothing and leaves any reset to its caller.
        Workbook workbook;
        workbook.GetImplementation()->DeleteContents();
        bool bLoaded = false;
        EXPECT_EQ(FailedCheck([&] { bLoaded = WorkbookLoader(&workbook).Load(sPath.c_str()); }),
                  loaderCase.szCheck);
        EXPECT_EQ(bLoaded, loaderCase.bLoaded);
        EXPECT_EQ(WorksheetsText(workbook), loaderCase.szWorksheets);
    }
}
