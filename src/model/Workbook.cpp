/*
 * Presents the document to callers and keeps it usable: construction, Clear, a failed Load and
 * PurgeWorksheet leave at least one worksheet behind. The worksheets and globals are stored in
 * WorkbookImplementation, the styles in the globals, and file work goes to WorkbookLoader and
 * WorkbookSaver.
 */
#include "model/Workbook.h"

#include <memory>
#include <vector>

#include "Biff/BiffWorksheet.h"
#include "Biff/WorkbookLoader.h"
#include "Biff/WorkbookSaver.h"
#include "model/WorkbookGlobals.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"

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
    // DeleteContents leaves the globals null, so new ones are set before the first worksheet is
    // made. It also restarts the sheet numbers at 1.
    m_pImplementation->DeleteContents();
    m_pImplementation->SetWorkbookGlobals(new WorkbookGlobals());
    CreateWorksheet();
}

bool Workbook::Load(const char* szPath)
{
    // The old contents go before the loader runs, so a failed load cannot bring them back.
    m_pImplementation->DeleteContents();
    bool bLoaded = false;
    try {
        bLoaded = WorkbookLoader(this).Load(szPath);
    } catch (...) {
        // Half a workbook, perhaps without globals, must not outlive the failure.
        Clear();
        throw;
    }
    // The loader can also fail without throwing; the workbook then needs the same reset.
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
    // Frees the worksheet when the list is full; once appended, the list owns it and the
    // unique_ptr must let go.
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
    // Purging the only worksheet leaves none, so a new one takes its place.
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
    // Style 0 is the one that the WorkbookGlobals constructor makes.
    return GetWorkbookGlobals()->GetStyleByIndex(0);
}

WorkbookGlobals* Workbook::GetWorkbookGlobals() const
{
    return m_pImplementation->GetWorkbookGlobals();
}

bool Workbook::Save(const char* szPath)
{
    return WorkbookSaver(this).Save(szPath);
}

}  // namespace Ledgerkite
