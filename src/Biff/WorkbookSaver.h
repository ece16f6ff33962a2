#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Biff/BiffRecordList.h"
#include "storage/CompoundFile.h"

namespace Ledgerkite {

class Stream;
class Workbook;
class WorkbookGlobals;
class Worksheet;

// Writes a workbook as an .xls file: the worksheet substreams first, since
// writing them fills the tables and fixes the sizes the globals need, then
// the globals, then the one stream "Workbook" that holds them all in file
// order, globals first, inside a new compound file.
class WorkbookSaver {
public:
    explicit WorkbookSaver(Workbook* pWorkbook);

    // False when the workbook is too large for a file (a failed check) or the
    // file cannot be written; a file the save would replace then keeps its
    // bytes. A writer's failed check throws before the file is opened.
    bool Save(const char* szPath);

private:
    void WriteWorksheets();
    bool WriteGlobals();
    // Every size is known before the container is built, so a workbook too
    // large for a file is refused without a byte written.
    bool CheckFileSize() const;
    bool CreateStream();
    // Each worksheet's records go as soon as they are in the stream.
    void WriteLists();
    bool SaveContainer(const char* szPath);

    uint64_t GetStreamSize() const { return m_globals.GetSize() + m_nWorksheetsSize; }

    WorkbookGlobals* m_pGlobals;
    const std::vector<Worksheet*> m_worksheets;
    // One list per worksheet, in workbook order.
    std::vector<std::unique_ptr<BiffRecordList>> m_worksheetLists;
    uint64_t m_nWorksheetsSize = 0;
    BiffRecordList m_globals;
    CompoundFile m_compoundFile;
    // Owned by the compound file.
    Stream* m_pStream = nullptr;
};

}  // namespace Ledgerkite
