#pragma once

#include <cstdint>
#include <string>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

class BiffRecordList;

// The cells of a worksheet being loaded, as the readers of its records fill
// them: each cell looked up within the worksheet's columns, its style named
// by XF index, its text counted against the load's copy bound. What every
// record of a load passes through is written inline.
class LoadedCells {
public:
    LoadedCells(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals);

    // Whether records of that type hold cells of the worksheet.
    static bool IsCellRecord(uint16_t nType)
    {
        switch (nType) {
        case BiffRecord::TYPE_FORMULA:
        case BiffRecord::TYPE_LABELSST:
        case BiffRecord::TYPE_LABEL:
        case BiffRecord::TYPE_RSTRING:
        case BiffRecord::TYPE_BLANK:
        case BiffRecord::TYPE_NUMBER:
        case BiffRecord::TYPE_RK:
        case BiffRecord::TYPE_BOOLERR:
        case BiffRecord::TYPE_MULRK:
        case BiffRecord::TYPE_MULBLANK:
            return true;
        default:
            return false;
        }
    }

    // Reserves each row's cells at once, before the records are read.
    void ReserveRows(const BiffRecordList& biffRecordList);
    // NULL for a column past the worksheet's last.
    Cell* GetCell(uint32_t nColumn, uint16_t nRow) const
    {
        if (nColumn > Worksheet::MAX_COLUMN)
            return nullptr;
        return m_pWorksheet->GetCell(static_cast<uint16_t>(nColumn), nRow);
    }
    // Takes a NULL cell (one past the last column) too, and sets nothing.
    void SetStyle(Cell* pCell, uint16_t nXfIndex) const
    {
        if (pCell == nullptr)
            return;
        // A style XF, or an XF that made no style, leaves the cell's style as it is.
        // The style is one of the workbook's own, at its XF's position, so the
        // look-up by which Cell::SetStyle refuses a foreign one is not needed.
        if (m_pGlobals->GetStyleByXfIndex(nXfIndex) != nullptr)
            pCell->GetImplementation()->SetStyleIndex(
                static_cast<uint16_t>(nXfIndex - BiffWorkbookGlobals::FIRST_CELL_XF_INDEX));
    }
    void SetText(Cell* pCell, const std::string& sText) const;

private:
    BiffWorksheet* m_pWorksheet;
    BiffWorkbookGlobals* m_pGlobals;
};

}  // namespace Ledgerkite
