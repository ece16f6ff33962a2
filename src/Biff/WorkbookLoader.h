#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Biff/OpenedSubstream.h"
#include "storage/CompoundFile.h"

namespace Ledgerkite {

class BiffWorkbookGlobals;
class Stream;
class Workbook;

// Reads an .xls file into a workbook that holds nothing yet: the compound
// file, its stream "Workbook", then that stream's substreams in file order,
// the globals first and a worksheet for each worksheet substream, other
// substreams (chart sheets, macro sheets) passed over; then it names the
// worksheets.
class WorkbookLoader {
public:
    explicit WorkbookLoader(Workbook* pWorkbook);

    // True when the stream was read to its end. False when the file is no
    // compound file, has no stream "Workbook", or the stream has no globals
    // substream in front of its worksheets; the caller then resets the
    // workbook, as it does when a check fails.
    bool Load(const char* szPath);

private:
    bool OpenWorkbookStream(const char* szPath);
    bool ReadSubstreams();
    // Steps to the stream's end when only zero bytes are left, padding some
    // writers put behind the last EOF, and says so; otherwise the stream stays
    // where it was.
    bool SkipPadding();
    // Each reader hands the BOF record, read at nBofPosition, and its memory
    // to the substream's list, or ends both.
    bool ReadSubstream(OpenedSubstream opened, uint32_t nBofPosition);
    void ReadGlobals(OpenedSubstream opened);
    void ReadWorksheet(OpenedSubstream opened, uint32_t nBofPosition);
    // Steps over the records of a substream the model has no place for, up
    // to the EOF that closes it; false after a failed check.
    bool SkipSubstream();
    void NameWorksheets();
    // The model keeps at least one worksheet, also for a file that has none.
    void EnsureWorksheet();

    Workbook* m_pWorkbook;
    CompoundFile m_compoundFile;
    Stream* m_pStream = nullptr;
    // Owned by the workbook once read.
    BiffWorkbookGlobals* m_pGlobals = nullptr;
    // Where the BOF of each worksheet read lies, in worksheet order.
    std::vector<uint32_t> m_nWorksheetBofPositionVector;
};

}  // namespace Ledgerkite
