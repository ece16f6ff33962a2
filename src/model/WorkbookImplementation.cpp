/*
 * Owns the worksheets and the globals, and keeps beside the worksheet list an index from each name
 * to the worksheets bearing it. Appending, renaming and deleting must update that index, because
 * the test for a taken name looks only there. m_nFirstUntriedSheetNumber marks where the search
 * for a free default name starts: it moves up when a number is given out and back down when a
 * lower one is freed.
 */
#include "model/WorkbookImplementation.h"

#include <cstdlib>
#include <limits>

#include "model/ValueToText.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

namespace {

const char* const SHEET_NAME_PREFIX = "Sheet";

// The n of a name that MakeSheetName(n) gives for some n of 1 to 65535, else 0.
uint32_t SheetNumberOf(const std::string& sName)
{
    const std::string sPrefix = SHEET_NAME_PREFIX;
    // Allows at most five characters after the prefix, enough for 65535, so strtoul cannot
    // overflow.
    if (sName.compare(0, sPrefix.size(), sPrefix) != 0 || sName.size() > sPrefix.size() + 5)
        return 0;
    const unsigned long nNumber = std::strtoul(sName.c_str() + sPrefix.size(), nullptr, 10);
    if (nNumber == 0 || nNumber > std::numeric_limits<uint16_t>::max())
        return 0;
    // Rebuilding the name rejects what strtoul lets pass: Sheet07 and Sheet7x both read as 7, but
    // neither equals Sheet7.
    return WorkbookImplementation::MakeSheetName(static_cast<uint32_t>(nNumber)) == sName
               ? static_cast<uint32_t>(nNumber)
               : 0;
}

}  // namespace

WorkbookImplementation::~WorkbookImplementation()
{
    DeleteContents();
}

void WorkbookImplementation::SetWorkbookGlobals(WorkbookGlobals* pWorkbookGlobals)
{
    // The argument must not be the globals already held, as these are deleted first; null leaves
    // none.
    delete m_pWorkbookGlobals;
    m_pWorkbookGlobals = pWorkbookGlobals;
}

bool WorkbookImplementation::AppendWorksheet(Worksheet* pWorksheet)
{
    if (m_pWorksheetVector.size() >= MAX_NUM_WORKSHEET)
        return false;
    m_pWorksheetVector.push_back(pWorksheet);
    // Files the worksheet under the name it has now; a later change of name must come through
    // RenameWorksheet.
    m_worksheetNameIndex[pWorksheet->GetName()].insert(pWorksheet);
    return true;
}

void WorkbookImplementation::DeleteWorksheet(size_t nIndex)
{
    Worksheet* pWorksheet = m_pWorksheetVector[nIndex];
    // nIndex must be below the size of the list. The name is read from the worksheet, so this has
    // to come before the delete.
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
    m_nFirstUntriedSheetNumber = 1;
}

bool WorkbookImplementation::IsWorksheetNameTaken(const std::string& sName, const Worksheet* pExcept) const
{
    const NameIndex::const_iterator found = m_worksheetNameIndex.find(sName);
    if (found == m_worksheetNameIndex.end())
        return false;
    // Leaves pExcept out of the count: as the only bearer it gives 1 > 1 and the name is free,
    // with a second bearer 2 > 1 and it is taken.
    return found->second.size() > found->second.count(pExcept);
}

void WorkbookImplementation::RenameWorksheet(const Worksheet* pWorksheet, const std::string& sOldName,
                                             const std::string& sNewName)
{
    // A worksheet not filed under its old name is not in the list yet; AppendWorksheet files it
    // later.
    if (RemoveFromNameIndex(pWorksheet, sOldName))
        m_worksheetNameIndex[sNewName].insert(pWorksheet);
}

void WorkbookImplementation::GiveNewWorksheetName(Worksheet* pWorksheet)
{
    const uint32_t nLastNumber = std::numeric_limits<uint16_t>::max();
    // The counter has 32 bits because a 16-bit one would wrap after 65535 and never end the loop.
    // A number whose name SetName refuses is passed over; if all are refused, the worksheet keeps
    // its name.
    for (uint32_t nNumber = m_nFirstUntriedSheetNumber; nNumber <= nLastNumber; ++nNumber) {
        if (pWorksheet->SetName(MakeSheetName(nNumber).c_str())) {
            m_nFirstUntriedSheetNumber = nNumber + 1;
            return;
        }
    }
}

bool WorkbookImplementation::RemoveFromNameIndex(const Worksheet* pWorksheet, const std::string& sName)
{
    const NameIndex::iterator found = m_worksheetNameIndex.find(sName);
    if (found == m_worksheetNameIndex.end() || found->second.erase(pWorksheet) == 0)
        return false;
    if (found->second.empty())
        m_worksheetNameIndex.erase(found);
    const uint32_t nSheetNumber = SheetNumberOf(sName);
    // With 5 as the first untried number, freeing Sheet3 moves it back to 3, while freeing Sheet9
    // changes nothing, as the search reaches 9 anyway.
    if (nSheetNumber != 0 && nSheetNumber < m_nFirstUntriedSheetNumber)
        m_nFirstUntriedSheetNumber = nSheetNumber;
    return true;
}

std::string WorkbookImplementation::MakeSheetName(uint32_t nNumber)
{
    // The number must be at most 65535, or the cast would drop its upper bits.
    return SHEET_NAME_PREFIX + FormatUint16(static_cast<uint16_t>(nNumber), "%u");
}

}  // namespace Ledgerkite
