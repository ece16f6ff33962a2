#include "Biff/LoadedCells.h"

#include <algorithm>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/SubstreamWalk.h"
#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

namespace {

// Every cell record, the MUL ones included, starts with its row.
const uint32_t OFFSET_CELL_ROW = 0;

}  // namespace

LoadedCells::LoadedCells(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals)
    : m_pWorksheet(pWorksheet), m_pGlobals(pGlobals)
{
}

void LoadedCells::ReserveRows(const BiffRecordList& biffRecordList)
{
    // Cells per row as the cell records count them, at most a row's columns:
    // what is reserved never exceeds what the records themselves name, even
    // in a damaged file. Records of an embedded chart make no cells.
    std::vector<uint16_t> nNumCellVector;
    SubstreamWalk walk;
    for (uint32_t i = 0; i < biffRecordList.GetNumRecord(); ++i) {
        const BiffRecord* pBiffRecord = biffRecordList.GetRecordByIndex(i);
        const uint16_t nType = pBiffRecord->GetType();
        walk.Step(nType);
        if (!walk.IsOwnRecord() || !IsCellRecord(nType))
            continue;
        const ByteView data = pBiffRecord->GetDataView();
        if (!data.Holds(OFFSET_CELL_ROW, sizeof(uint16_t)))
            continue;
        uint32_t nNumCell = 1;
        if (nType == BiffRecord::TYPE_MULRK)
            nNumCell = static_cast<const MulRkRecord*>(pBiffRecord)->GetNumRk();
        else if (nType == BiffRecord::TYPE_MULBLANK)
            nNumCell = static_cast<const MulBlank*>(pBiffRecord)->GetNumXf();
        const uint16_t nRow = data.GetUint16(OFFSET_CELL_ROW);
        if (nRow >= nNumCellVector.size())
            nNumCellVector.resize(static_cast<size_t>(nRow) + 1);
        nNumCellVector[nRow] =
            static_cast<uint16_t>(std::min<uint32_t>(nNumCellVector[nRow] + nNumCell, Worksheet::NUM_COLUMN));
    }
    CellTable& cellTable = m_pWorksheet->GetImplementation()->m_cellTable;
    for (size_t nRow = 0; nRow < nNumCellVector.size(); ++nRow) {
        if (nNumCellVector[nRow] != 0)
            cellTable.ReserveRow(static_cast<uint16_t>(nRow), nNumCellVector[nRow]);
    }
}

void LoadedCells::SetText(Cell* pCell, const std::string& sText) const
{
    if (m_pGlobals->ChargeCopiedBytes(sText.size()))
        pCell->SetString(sText.c_str());
}

}  // namespace Ledgerkite
