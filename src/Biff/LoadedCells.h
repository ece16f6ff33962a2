#pragma once

#include <cstdint>
#include <string>

namespace Ledgerkite {

class BiffRecordList;
class BiffWorkbookGlobals;
class BiffWorksheet;
class Cell;

// The cells of a worksheet being loaded, as the readers of its records fill
// them: each cell looked up within the worksheet's columns, its style named
// by XF index, its text counted against the load's copy bound.
class LoadedCells {
public:
    LoadedCells(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals);

    // Whether records of that type hold cells of the worksheet.
    static bool IsCellRecord(uint16_t nType);

    // Reserves each row's cells at once, before the records are read.
    void ReserveRows(const BiffRecordList& biffRecordList);
    // NULL for a column past the worksheet's last.
    Cell* GetCell(uint32_t nColumn, uint16_t nRow) const;
    // Takes a NULL cell (one past the last column) too, and sets nothing.
    void SetStyle(Cell* pCell, uint16_t nXfIndex) const;
    void SetText(Cell* pCell, const std::string& sText) const;

private:
    BiffWorksheet* m_pWorksheet;
    BiffWorkbookGlobals* m_pGlobals;
};

}  // namespace Ledgerkite
