// Loads each .xls file named on the command line into a fresh workbook and
// prints one line per file: the seconds Load took, cells per second and the
// memory per cell the loaded workbook (its cells, strings and the records
// every worksheet keeps) reached during the load, above the empty workbook.
// bench/load_vs_xlrd.py runs it beside python3-xlrd on the same files.
//
//   LoadBenchmark FILE.xls [FILE.xls ...]
#include <chrono>
#include <cstdio>

#include "BenchmarkClock.h"
#include "MemoryMeter.h"
#include "model/CellTable.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;

namespace {

size_t CountCells(const Workbook& workbook)
{
    size_t nNumCell = 0;
    for (uint16_t i = 0; i < workbook.GetNumWorksheet(); ++i)
        nNumCell += workbook.GetWorksheetByIndex(i)->GetImplementation()->GetCellTable().GetNumCell();
    return nNumCell;
}

bool MeasureLoad(const char* szPath)
{
    Workbook workbook;
    const MemoryMeter::Step step;
    const auto start = std::chrono::steady_clock::now();
    const bool bLoaded = workbook.Load(szPath);
    const double fSeconds = SecondsSince(start);
    if (!bLoaded) {
        std::fprintf(stderr, "%s: not loaded\n", szPath);
        return false;
    }
    const size_t nNumCell = CountCells(workbook);
    const double fCells = nNumCell == 0 ? 1.0 : static_cast<double>(nNumCell);
    std::printf("file=%s cells=%zu load_s=%.4f cells_per_s=%.0f heap_peak_per_cell=%.1f "
                "rss_peak_per_cell=%.1f\n",
                szPath, nNumCell, fSeconds, nNumCell / fSeconds, step.GetHeapPeakBytes() / fCells,
                step.GetResidentPeakBytes() / fCells);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.xls [FILE.xls ...]\n", argv[0]);
        return 2;
    }
    int nExitCode = 0;
    for (int i = 1; i < argc; ++i) {
        if (!MeasureLoad(argv[i]))
            nExitCode = 1;
    }
    return nExitCode;
}
