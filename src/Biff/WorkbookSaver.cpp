/*
 * Builds every record list in memory and adds up the sizes before anything is put into the
 * compound file. Save runs its steps in a fixed order, each using what the earlier ones left in
 * the members. A step that returns false ends the save before the path is used. The lists and the
 * size total are only added to, so one object serves one Save.
 */
#include "Biff/WorkbookSaver.h"

#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/WorkbookFileSize.h"
#include "Biff/WorkbookStreamName.h"
#include "model/ReportAssertFailure.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "storage/Stream.h"

namespace Ledgerkite {

// The worksheet list is copied here, so the save keeps to the worksheets and the order found at
// construction.
WorkbookSaver::WorkbookSaver(Workbook* pWorkbook)
    : m_pGlobals(pWorkbook->GetWorkbookGlobals()),
      m_worksheets(pWorkbook->GetImplementation()->GetWorksheetVector()),
      m_compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                     CompoundFile::SHORT_STREAM_CUTOFF)
{
}

bool WorkbookSaver::Save(const char* szPath)
{
    WriteWorksheets();
    if (!WriteGlobals())
        return false;
    if (!CheckFileSize())
        return false;
    if (!CreateStream())
        return false;
    WriteLists();
    return SaveContainer(szPath);
}

// Each save fills the shared strings, the pictures and the worksheet ranges
// afresh from the model.
void WorkbookSaver::WriteWorksheets()
{
    // Must come before the loop: clearing later would drop shared strings whose indexes the
    // worksheet records already hold.
    m_pGlobals->ClearSaveTables();
    for (Worksheet* pWorksheet : m_worksheets) {
        BiffWorksheet* pBiffWorksheet = static_cast<BiffWorksheet*>(pWorksheet);
        m_worksheetLists.push_back(std::make_unique<BiffRecordList>());
        BiffWorksheet::Write(pBiffWorksheet, m_pGlobals, m_worksheetLists.back().get());
        const uint32_t nStreamSize = m_worksheetLists.back()->GetSize();
        // Kept on the worksheet too, because WriteGlobals passes on the worksheets but not their
        // lists.
        pBiffWorksheet->SetStreamSize(nStreamSize);
        m_nWorksheetsSize += nStreamSize;
    }
}

bool WorkbookSaver::WriteGlobals()
{
    return BiffWorkbookGlobals::Write(m_pGlobals, m_worksheets, &m_globals);
}

bool WorkbookSaver::CheckFileSize() const
{
    // The total is summed in 64 bits and checked here, before CreateStream narrows it to 32.
    return LK_CHECK(WorkbookFileSize::FitsFile(GetStreamSize(), m_compoundFile.GetSectorSize(false)));
}

// Sized once up front, the stream does not grow its chain and rewrite its
// directory entry on each of the million small writes that follow.
bool WorkbookSaver::CreateStream()
{
    m_pStream = m_compoundFile.CreateStream(WORKBOOK_STREAM_NAME, Stream::TYPE_STREAM);
    return m_pStream != nullptr && m_pStream->SetSize(static_cast<uint32_t>(GetStreamSize()));
}

void WorkbookSaver::WriteLists()
{
    m_globals.Write(m_pStream);
    for (std::unique_ptr<BiffRecordList>& pList : m_worksheetLists) {
        pList->Write(m_pStream);
        // Leaves a null slot behind, so the lists cannot be walked again.
        pList.reset();
    }
}

bool WorkbookSaver::SaveContainer(const char* szPath)
{
    return m_compoundFile.Save(szPath);
}

}  // namespace Ledgerkite
