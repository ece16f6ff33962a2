#include "model/Workbook.h"

#include <memory>
#include <vector>

#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/WorkbookFileSize.h"
#include "Biff/WorkbookGlobalsWriter.h"
#include "Biff/WorkbookLoader.h"
#include "model/ReportAssertFailure.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

namespace Ledgerkite {

Workbook::Workbook() : m_pImplementation(new WorkbookImplementation())
{
    Clear();
}

Workbook::~Workbook()
{
    delete m_pImplementation;
}

void Workbook::Clear()
{
    m_pImplementation->DeleteContents();
    m_pImplementation->SetWorkbookGlobals(new WorkbookGlobals());
    CreateWorksheet();
}

bool Workbook::Load(const char* szPath)
{
    m_pImplementation->DeleteContents();
    bool bLoaded = false;
    try {
        bLoaded = WorkbookLoader(this).Load(szPath);
    } catch (...) {
        // Half a workbook, perhaps without globals, must not outlive the failure.
        Clear();
        throw;
    }
    if (!bLoaded)
        Clear();
    return bLoaded;
}

uint16_t Workbook::GetNumWorksheet() const
{
    return static_cast<uint16_t>(m_pImplementation->GetWorksheetVector().size());
}

Worksheet* Workbook::GetWorksheetByIndex(uint16_t nIndex) const
{
    const std::vector<Worksheet*>& pWorksheetVector = m_pImplementation->GetWorksheetVector();
    return nIndex < pWorksheetVector.size() ? pWorksheetVector[nIndex] : nullptr;
}

Worksheet* Workbook::CreateWorksheet()
{
    std::unique_ptr<Worksheet> pWorksheet(new BiffWorksheet(this));
    if (!m_pImplementation->AppendWorksheet(pWorksheet.get()))
        return nullptr;
    // The naming routine, the loader's too, names worksheets of the list.
    Worksheet* pAppended = pWorksheet.release();
    m_pImplementation->GiveNewWorksheetName(pAppended);
    return pAppended;
}

void Workbook::PurgeWorksheet(uint16_t nIndex)
{
    if (nIndex < GetNumWorksheet())
        m_pImplementation->DeleteWorksheet(nIndex);
    if (GetNumWorksheet() == 0)
        CreateWorksheet();
}

uint16_t Workbook::GetNumStyle() const
{
    return GetWorkbookGlobals()->GetNumStyle();
}

Style* Workbook::GetStyleByIndex(uint16_t nIndex) const
{
    return GetWorkbookGlobals()->GetStyleByIndex(nIndex);
}

Style* Workbook::CreateStyle()
{
    return GetWorkbookGlobals()->CreateStyle();
}

Style* Workbook::GetDefaultStyle() const
{
    return GetWorkbookGlobals()->GetStyleByIndex(0);
}

WorkbookGlobals* Workbook::GetWorkbookGlobals() const
{
    return m_pImplementation->GetWorkbookGlobals();
}

// The worksheets are written first: they fill the shared strings, pictures
// and worksheet ranges and fix the substream sizes the globals need. Every
// size is known before the container is built, so a workbook too large for
// a file fails its check without a byte written.
bool Workbook::Save(const char* szPath)
{
    WorkbookGlobals* pGlobals = GetWorkbookGlobals();
    pGlobals->ClearSaveTables();
    const std::vector<Worksheet*> worksheets = m_pImplementation->GetWorksheetVector();
    std::vector<std::unique_ptr<BiffRecordList>> worksheetLists;
    uint64_t nWorksheetsSize = 0;
    for (Worksheet* pWorksheet : worksheets) {
        BiffWorksheet* pBiffWorksheet = static_cast<BiffWorksheet*>(pWorksheet);
        worksheetLists.push_back(std::make_unique<BiffRecordList>());
        BiffWorksheet::Write(pBiffWorksheet, pGlobals, worksheetLists.back().get());
        const uint32_t nStreamSize = worksheetLists.back()->GetSize();
        pBiffWorksheet->SetStreamSize(nStreamSize);
        nWorksheetsSize += nStreamSize;
    }

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    const uint32_t nSectorSize = compoundFile.GetSectorSize(false);
    if (!LK_CHECK(WorkbookFileSize::FitsFile(
            nWorksheetsSize + WorkbookGlobalsWriter::GetDrawingGroupTotalSize(pGlobals), nSectorSize)))
        return false;
    BiffRecordList globals;
    if (!BiffWorkbookGlobals::Write(pGlobals, worksheets, &globals))
        return false;
    const uint64_t nStreamSize = globals.GetSize() + nWorksheetsSize;
    if (!LK_CHECK(WorkbookFileSize::FitsFile(nStreamSize, nSectorSize)))
        return false;

    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    // Sized once up front, the stream does not grow its chain and rewrite its
    // directory entry on each of the million small writes that follow.
    if (!pStream->SetSize(static_cast<uint32_t>(nStreamSize)))
        return false;
    globals.Write(pStream);
    for (std::unique_ptr<BiffRecordList>& pList : worksheetLists) {
        pList->Write(pStream);
        pList.reset();
    }
    return compoundFile.Save(szPath);
}

}  // namespace Ledgerkite
