// Fills worksheets with a million number cells and a million text cells,
// enters the text into the shared-string table, and inserts and deletes a row
// at the top. Prints the time per cell and the memory per cell: the peak RSS
// of a child process that built the cells, less that of one that built an
// empty workbook, so the figures do not depend on the allocator's history.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchmarkClock.h"
#include "model/Cell.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

const uint16_t NUM_COLUMN = 250;
const uint16_t NUM_ROW = 4000;
// 250 * 4000 = 1,000,000 cells, which no longer fits the 16-bit type of the two factors.
const uint32_t NUM_CELL = uint32_t(NUM_COLUMN) * NUM_ROW;
// A million text cells over 100,000 texts means each text occurs ten times.
const uint32_t NUM_DISTINCT_STRING = 100000;

// The child sends this struct through a pipe as raw bytes, so it must stay trivially copyable: a
// pointer or std::string member would mean nothing in the parent.
struct Figures {
    long nPeakKilobytes = 0;
    double fFillSeconds = 0;
    double fSharedStringSeconds = 0;
    double fInsertDeleteRowSeconds = 0;
    uint32_t nNumCell = 0;
};

typedef void (*Scenario)(Figures& figures);

// ru_maxrss is a high-water mark that does not fall when memory is freed, which is why each
// scenario needs a process of its own. Linux reports it in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Inserting first and then deleting the same row puts the cells back in the rows they were filled
// in.
void TimeInsertDeleteRow(Worksheet* pWorksheet, Figures& figures)
{
    const auto start = std::chrono::steady_clock::now();
    pWorksheet->InsertRow(0);
    pWorksheet->DeleteRow(0);
    figures.fInsertDeleteRowSeconds = SecondsSince(start);
}

// The baseline for Report. nNumCell stays 0 here, so these figures serve only as the empty
// argument, never as the measured one, whose cell count is a divisor.
void EmptyWorkbook(Figures& figures)
{
    Workbook workbook;
    figures.nPeakKilobytes = PeakKilobytes();
}

void NumberCells(Figures& figures)
{
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    const auto start = std::chrono::steady_clock::now();
    for (uint16_t nRow = 0; nRow < NUM_ROW; ++nRow) {
        // Columns stay below 1000, so every cell gets a different number: row 2, column 5 holds
        // 2005.
        for (uint16_t nColumn = 0; nColumn < NUM_COLUMN; ++nColumn)
            pWorksheet->GetCell(nColumn, nRow)->SetFloat(nRow * 1000.0 + nColumn);
    }
    figures.fFillSeconds = SecondsSince(start);
    figures.nNumCell = NUM_CELL;
    TimeInsertDeleteRow(pWorksheet, figures);
    // Read last, so the peak also covers whatever the row insertion and deletion needed.
    figures.nPeakKilobytes = PeakKilobytes();
}

void TextCells(Figures& figures)
{
    Workbook workbook;
    Worksheet* pWorksheet = workbook.GetWorksheetByIndex(0);
    const auto start = std::chrono::steady_clock::now();
    uint32_t nCell = 0;
    for (uint16_t nRow = 0; nRow < NUM_ROW; ++nRow) {
        for (uint16_t nColumn = 0; nColumn < NUM_COLUMN; ++nColumn, ++nCell) {
            // The texts start over every 100,000 cells: row 400, column 0 is cell 100,000 and
            // holds "text 0" again.
            const std::string sText = "text " + std::to_string(nCell % NUM_DISTINCT_STRING);
            pWorksheet->GetCell(nColumn, nRow)->SetString(sText.c_str());
        }
    }
    figures.fFillSeconds = SecondsSince(start);
    figures.nNumCell = NUM_CELL;

    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    // A second pass with its own clock keeps the table's cost apart from the cost of filling the
    // cells.
    const auto sharedStart = std::chrono::steady_clock::now();
    for (uint16_t nRow = 0; nRow < NUM_ROW; ++nRow) {
        for (uint16_t nColumn = 0; nColumn < NUM_COLUMN; ++nColumn)
            pGlobals->AddSharedString(pWorksheet->GetCell(nColumn, nRow)->GetString());
    }
    figures.fSharedStringSeconds = SecondsSince(sharedStart);
    // Repeated texts must share one entry. abort ends the child by a signal, so WIFEXITED is false
    // in RunInChild and the whole benchmark stops with exit code 1.
    if (pGlobals->GetNumSharedString() != NUM_DISTINCT_STRING)
        std::abort();
    TimeInsertDeleteRow(pWorksheet, figures);
    figures.nPeakKilobytes = PeakKilobytes();
}

// Runs the scenario in a child process and returns its figures.
Figures RunInChild(Scenario pScenario)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        std::exit(1);
    const pid_t nChild = fork();
    if (nChild == 0) {
        Figures figures;
        pScenario(figures);
        const ssize_t nWritten = write(pipeEnds[1], &figures, sizeof(figures));
        // _exit skips flushing stdio. With exit, text still buffered in the parent at the fork,
        // such as main's first line, could be printed again by the child.
        _exit(nWritten == static_cast<ssize_t>(sizeof(figures)) ? 0 : 1);
    }
    // The parent must close its copy of the write end; otherwise the read below would wait forever
    // for a child that died without writing.
    close(pipeEnds[1]);
    Figures figures;
    const ssize_t nRead = read(pipeEnds[0], &figures, sizeof(figures));
    close(pipeEnds[0]);
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    // The figures count only if the struct arrived whole and the child exited normally with 0.
    if (nRead != static_cast<ssize_t>(sizeof(figures)) || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        std::exit(1);
    return figures;
}

void Report(const char* szName, const Figures& figures, const Figures& empty)
{
    const double fCells = figures.nNumCell;
    std::printf("%-12s fill %6.1f ns/cell", szName, figures.fFillSeconds * 1e9 / fCells);
    // Only TextCells sets this time; for number cells it stays 0 and the column is left out.
    if (figures.fSharedStringSeconds > 0)
        std::printf("  shared strings %6.1f ns/cell", figures.fSharedStringSeconds * 1e9 / fCells);
    // With peaks of 4,000 KiB empty and 104,000 KiB filled, a million cells give 100,000 * 1024 /
    // 1,000,000 = 102.4 bytes per cell.
    std::printf("  insert+delete row at top %7.3f ms  memory %6.1f bytes/cell\n",
                figures.fInsertDeleteRowSeconds * 1e3,
                (figures.nPeakKilobytes - empty.nPeakKilobytes) * 1024.0 / fCells);
}

}  // namespace

int main()
{
    // Runs first because both reports subtract its peak.
    const Figures empty = RunInChild(EmptyWorkbook);
    std::printf("%u cells per run, empty workbook peak RSS %ld KiB\n", NUM_CELL, empty.nPeakKilobytes);
    Report("number cells", RunInChild(NumberCells), empty);
    Report("text cells", RunInChild(TextCells), empty);
    return 0;
}
