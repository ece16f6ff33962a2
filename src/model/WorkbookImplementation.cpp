#include "model/WorkbookImplementation.h"

#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

WorkbookImplementation::~WorkbookImplementation()
{
    DeleteContents();
}

void WorkbookImplementation::SetWorkbookGlobals(WorkbookGlobals* pWorkbookGlobals)
{
    delete m_pWorkbookGlobals;
    m_pWorkbookGlobals = pWorkbookGlobals;
}

bool WorkbookImplementation::AppendWorksheet(Worksheet* pWorksheet)
{
    if (m_pWorksheetVector.size() >= MAX_NUM_WORKSHEET)
        return false;
    m_pWorksheetVector.push_back(pWorksheet);
    m_worksheetNameIndex.emplace(pWorksheet->GetName(), pWorksheet);
    return true;
}

void WorkbookImplementation::DeleteWorksheet(size_t nIndex)
{
    Worksheet* pWorksheet = m_pWorksheetVector[nIndex];
    RemoveFromNameIndex(pWorksheet, pWorksheet->GetName());
    m_pWorksheetVector.erase(m_pWorksheetVector.begin() + static_cast<std::ptrdiff_t>(nIndex));
    delete pWorksheet;
}

void WorkbookImplementation::DeleteContents()
{
    SetWorkbookGlobals(nullptr);
    for (Worksheet* pWorksheet : m_pWorksheetVector)
        delete pWorksheet;
    m_pWorksheetVector.clear();
    m_worksheetNameIndex.clear();
}

bool WorkbookImplementation::IsWorksheetNameTaken(const std::string& sName, const Worksheet* pExcept) const
{
    const std::pair<NameIndex::const_iterator, NameIndex::const_iterator> range =
        m_worksheetNameIndex.equal_range(sName);
    for (NameIndex::const_iterator it = range.first; it != range.second; ++it) {
        if (it->second != pExcept)
            return true;
    }
    return false;
}

void WorkbookImplementation::RenameWorksheet(const Worksheet* pWorksheet, const std::string& sOldName,
                                             const std::string& sNewName)
{
    if (RemoveFromNameIndex(pWorksheet, sOldName))
        m_worksheetNameIndex.emplace(sNewName, pWorksheet);
}

bool WorkbookImplementation::RemoveFromNameIndex(const Worksheet* pWorksheet, const std::string& sName)
{
    const std::pair<NameIndex::iterator, NameIndex::iterator> range = m_worksheetNameIndex.equal_range(sName);
    for (NameIndex::iterator it = range.first; it != range.second; ++it) {
        if (it->second == pWorksheet) {
            m_worksheetNameIndex.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace Ledgerkite
