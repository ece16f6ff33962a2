// Builds a workbook of N cells the way bench/save_vs_xlwt.py also builds it
// with python3-xlwt, saves it, and prints one line: build and save seconds,
// cells per second over both, the file's size, and the memory Save itself
// took per cell, above the built workbook.
//
//   SaveBenchmark NUM_CELL FILE.xls
//
// The cells fill rows of 100 columns. Column A holds a formula on the cell to
// its right (1 %), every tenth cell from the sixth on holds one of 1 000
// distinct texts (10 %), every other cell a number that is no integer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchmarkClock.h"
#include "MemoryMeter.h"
#include "model/Cell.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

const uint32_t NUM_COLUMN = 100;
const uint32_t NUM_DISTINCT_STRING = 1000;

void FillCells(Worksheet* pWorksheet, uint32_t nNumCell)
{
    std::vector<std::string> textVector;
    for (uint32_t i = 0; i < NUM_DISTINCT_STRING; ++i)
        textVector.push_back("Text " + std::to_string(i));
    for (uint32_t k = 0; k < nNumCell; ++k) {
        const uint16_t nRow = static_cast<uint16_t>(k / NUM_COLUMN);
        const uint16_t nColumn = static_cast<uint16_t>(k % NUM_COLUMN);
        Cell* pCell = pWorksheet->GetCell(nColumn, nRow);
        if (nColumn == 0)
            pCell->SetFormula(("=B" + std::to_string(nRow + 1) + "*2").c_str());
        else if (k % 10 == 5)
            pCell->SetString(textVector[(k / 10) % NUM_DISTINCT_STRING].c_str());
        else
            pCell->SetFloat(k * 0.5 + 0.25);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const unsigned long nNumCell = argc == 3 ? std::strtoul(argv[1], nullptr, 10) : 0;
    // The rows of 100 columns must fit the worksheet's 65 536 rows.
    if (nNumCell == 0 || nNumCell > 65536UL * NUM_COLUMN) {
        std::fprintf(stderr, "usage: %s NUM_CELL (1 to 6553600) FILE.xls\n", argv[0]);
        return 2;
    }
    const char* szPath = argv[2];

    Workbook workbook;
    const auto buildStart = std::chrono::steady_clock::now();
    FillCells(workbook.GetWorksheetByIndex(0), static_cast<uint32_t>(nNumCell));
    const double fBuildSeconds = SecondsSince(buildStart);

    const MemoryMeter::Step step;
    const auto saveStart = std::chrono::steady_clock::now();
    const bool bSaved = workbook.Save(szPath);
    const double fSaveSeconds = SecondsSince(saveStart);
    if (!bSaved) {
        std::fprintf(stderr, "%s: not saved\n", szPath);
        return 1;
    }

    std::error_code error;
    const uintmax_t nFileSize = std::filesystem::file_size(szPath, error);
    const double fCells = static_cast<double>(nNumCell);
    std::printf("cells=%lu build_s=%.4f save_s=%.4f cells_per_s=%.0f file_bytes=%ju "
                "save_heap_peak_per_cell=%.1f save_rss_peak_per_cell=%.1f\n",
                nNumCell, fBuildSeconds, fSaveSeconds, fCells / (fBuildSeconds + fSaveSeconds),
                error ? 0 : nFileSize, step.GetHeapPeakBytes() / fCells,
                step.GetResidentPeakBytes() / fCells);
    return 0;
}
