/*
 * Matches worksheets to BOUNDSHEET entries by index, then sets the names. ChooseBoundSheets
 * settles all matches by position before TakeNextWorksheetBoundSheet hands out what is left.
 * NameWorksheets applies the result and keeps the worksheets still unnamed for a last pass. The
 * taken marks and the cursor stay in the object, so one object serves one workbook.
 */
#include "Biff/WorksheetNaming.h"

#include <unordered_map>

#include "Biff/BiffRecord/SheetRecord.h"
#include "model/WorkbookImplementation.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

// Holds the vector by reference: it must outlive this object.
WorksheetNaming::WorksheetNaming(const std::vector<BoundSheet>& boundSheetVector)
    : m_boundSheetVector(boundSheetVector), m_bTakenVector(boundSheetVector.size(), false)
{
}

void WorksheetNaming::NameWorksheets(WorkbookImplementation* pWorkbook,
                                     const std::vector<uint32_t>& nBofPositionVector)
{
    const std::vector<size_t> nBoundSheetVector = ChooseBoundSheets(nBofPositionVector);
    const std::vector<Worksheet*>& pWorksheetVector = pWorkbook->GetWorksheetVector();
    std::vector<Worksheet*> pUnnamedVector;
    for (size_t i = 0; i < pWorksheetVector.size(); ++i) {
        // A worksheet beyond the end of the chosen list counts as one without an entry.
        const size_t nBoundSheet = i < nBoundSheetVector.size() ? nBoundSheetVector[i] : NONE;
        const std::string* pName = nBoundSheet != NONE ? &m_boundSheetVector[nBoundSheet].sName : nullptr;
        // SetName refuses the name of an earlier worksheet: every later one is still unnamed.
        if (pName == nullptr || pName->empty() || !pWorksheetVector[i]->SetName(pName->c_str()))
            pUnnamedVector.push_back(pWorksheetVector[i]);
    }
    for (Worksheet* pWorksheet : pUnnamedVector)
        pWorkbook->GiveNewWorksheetName(pWorksheet);
}

std::vector<size_t> WorksheetNaming::ChooseBoundSheets(const std::vector<uint32_t>& nBofPositionVector)
{
    // Of several records giving one position, the first counts.
    std::unordered_map<uint32_t, size_t> nBoundSheetByPosition;
    for (size_t i = 0; i < m_boundSheetVector.size(); ++i)
        nBoundSheetByPosition.emplace(m_boundSheetVector[i].nStreamPosition, i);
    std::vector<size_t> nBoundSheetVector(nBofPositionVector.size(), NONE);
    for (size_t i = 0; i < nBofPositionVector.size(); ++i) {
        const auto found = nBoundSheetByPosition.find(nBofPositionVector[i]);
        if (found != nBoundSheetByPosition.end()) {
            nBoundSheetVector[i] = found->second;
            m_bTakenVector[found->second] = true;
        }
    }
    // Needs the loop above finished, or a gap could take an entry that a later worksheet matches.
    // With worksheet entries at 100, 200 and 300 and BOFs at 300 and 150, the first worksheet
    // takes the third entry by position and the second then gets the first entry.
    for (size_t& nBoundSheet : nBoundSheetVector) {
        if (nBoundSheet == NONE)
            nBoundSheet = TakeNextWorksheetBoundSheet();
    }
    return nBoundSheetVector;
}

size_t WorksheetNaming::TakeNextWorksheetBoundSheet()
{
    // The cursor never goes back: an entry it has passed is taken or no worksheet's, and stays so.
    for (; m_nNextInOrder < m_boundSheetVector.size(); ++m_nNextInOrder) {
        if (!m_bTakenVector[m_nNextInOrder] &&
            m_boundSheetVector[m_nNextInOrder].nSheetType == SheetRecord::SHEET_TYPE_WORKSHEET) {
            m_bTakenVector[m_nNextInOrder] = true;
            return m_nNextInOrder++;
        }
    }
    return NONE;
}

}  // namespace Ledgerkite
