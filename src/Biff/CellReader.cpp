/*
 * Moves the values of loaded cell records into the model's cells. The methods that set a value ask
 * LoadedCells for the cell at the record's column and row, stop when there is none, then set the
 * value and after it the style by the record's XF index. Blanks set a style only, and the MUL
 * methods repeat the steps along one row. The globals must hold the shared strings before a
 * LABELSST record is read.
 */
#include "Biff/CellReader.h"

#include <string>

#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/CellRecord.h"
#include "Biff/BiffRecord/DecodeRk.h"
#include "Biff/BiffRecord/LabelRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/LoadedCells.h"
#include "model/Cell.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

CellReader::CellReader(LoadedCells* pCells, const BiffWorkbookGlobals* pGlobals)
    : m_pCells(pCells), m_pGlobals(pGlobals)
{
}

void CellReader::ReadLabelSst(const LabelSstRecord& record)
{
    Cell* pCell = m_pCells->GetCell(record.GetColumn(), record.GetRow());
    if (pCell == nullptr)
        return;
    const uint32_t nSstIndex = record.GetSstIndex();
    // With 10 shared strings, index 9 is the last to pass. A failed check leaves the cell without
    // text or style from this record.
    if (!LK_CHECK(nSstIndex < m_pGlobals->GetNumSharedString()))
        return;
    m_pCells->SetText(pCell, m_pGlobals->GetSharedStringByIndex(nSstIndex));
    m_pCells->SetStyle(pCell, record.GetXfIndex());
}

void CellReader::ReadLabel(const LabelRecord& record)
{
    if (!record.CheckCellHeader())
        return;
    Cell* pCell = m_pCells->GetCell(record.GetColumn(), record.GetRow());
    if (pCell == nullptr)
        return;
    std::string sText;
    // The text is read into a local first, so a failed read sets neither text nor style.
    if (!record.ReadText(&sText))
        return;
    m_pCells->SetText(pCell, sText);
    m_pCells->SetStyle(pCell, record.GetXfIndex());
}

void CellReader::ReadBlank(const CellRecord& record)
{
    m_pCells->SetStyle(m_pCells->GetCell(record.GetColumn(), record.GetRow()), record.GetXfIndex());
}

void CellReader::ReadNumber(const NumberRecord& record)
{
    if (Cell* pCell = m_pCells->GetCell(record.GetColumn(), record.GetRow())) {
        pCell->SetFloat(record.GetValue());
        m_pCells->SetStyle(pCell, record.GetXfIndex());
    }
}

void CellReader::ReadRk(const RkRecord& record)
{
    if (Cell* pCell = m_pCells->GetCell(record.GetColumn(), record.GetRow())) {
        pCell->SetFloat(DecodeRk(record.GetRk()));
        m_pCells->SetStyle(pCell, record.GetXfIndex());
    }
}

void CellReader::ReadBoolErr(const BoolErrRecord& record)
{
    // Tested before GetCell, so an error value never touches the cells.
    if (!record.IsBoolean())
        return;
    if (Cell* pCell = m_pCells->GetCell(record.GetColumn(), record.GetRow())) {
        pCell->SetBoolean(record.GetBoolean());
        m_pCells->SetStyle(pCell, record.GetXfIndex());
    }
}

void CellReader::ReadMulRk(const MulRkRecord& record)
{
    const uint16_t nNumRk = record.GetNumRk();
    // 32 bits: first column + i must not wrap to column 0; past the last column no cell follows.
    for (uint32_t i = 0; i < nNumRk; ++i) {
        Cell* pCell = m_pCells->GetCell(record.GetFirstColumn() + i, record.GetRow());
        if (pCell == nullptr)
            return;
        // Three RKs from column 5 fill columns 5, 6 and 7, entry i giving both value and style.
        // The cast loses nothing, as i stays below a 16-bit count.
        pCell->SetFloat(DecodeRk(record.GetRk(static_cast<uint16_t>(i))));
        m_pCells->SetStyle(pCell, record.GetXfIndex(static_cast<uint16_t>(i)));
    }
}

void CellReader::ReadMulBlank(const MulBlank& record)
{
    const uint16_t nNumXf = record.GetNumXf();
    for (uint32_t i = 0; i < nNumXf; ++i) {
        // The column is summed as in ReadMulRk, and the first missing cell ends the run.
        Cell* pCell = m_pCells->GetCell(record.GetFirstColumn() + i, record.GetRow());
        if (pCell == nullptr)
            return;
        m_pCells->SetStyle(pCell, record.GetXfIndex(static_cast<uint16_t>(i)));
    }
}

}  // namespace Ledgerkite
