#include "Biff/FormulaCellReader.h"

#include <memory>
#include <string>

#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"
#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionWalk.h"
#include "Biff/BiffRecord/ParsedExpression/PtgArea3dRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgRef3dRecord.h"
#include "Biff/BiffRecord/StringRecord.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/LoadedCells.h"
#include "Formula/Formula.h"
#include "model/Cell.h"
#include "model/CellImplementation.h"

namespace Ledgerkite {

FormulaCellReader::FormulaCellReader(LoadedCells* pCells, BiffWorksheet* pWorksheet,
                                     BiffWorkbookGlobals* pGlobals)
    : m_pCells(pCells), m_pWorksheet(pWorksheet), m_pGlobals(pGlobals)
{
}

void FormulaCellReader::ReadFormula(const FormulaRecord& record)
{
    Cell* pCell = m_pCells->GetCell(record.GetColumn(), record.GetRow());
    if (pCell == nullptr)
        return;
    std::unique_ptr<Formula> pFormula(record.CreateFormula(m_pGlobals));
    // An expression the tokens cannot hold whole, or one reaching into another
    // workbook, would come back empty or pointing at a local worksheet: the
    // cell keeps the value the file shows instead.
    const bool bHoldable = pFormula->ToString(m_pWorksheet->GetImplementation()) != "=" &&
                           !ReferencesOtherWorkbook(record.GetParsedExpression());
    if (bHoldable)
        pCell->GetImplementation()->SetFormula(pFormula.release());
    else
        ReadCachedResult(pCell, record);
    m_pCells->SetStyle(pCell, record.GetXfIndex());
}

void FormulaCellReader::ReadStringResult(const StringRecord& record)
{
    Cell* pCell = m_pStringResultCell;
    m_pStringResultCell = nullptr;
    if (pCell == nullptr)
        return;
    std::string sText;
    if (record.ReadText(&sText))
        m_pCells->SetText(pCell, sText);
}

void FormulaCellReader::ReadCachedResult(Cell* pCell, const FormulaRecord& record)
{
    if (record.HasNumberResult()) {
        pCell->SetFloat(record.GetNumberResult());
        return;
    }
    switch (record.GetResultKind()) {
    case FormulaRecord::RESULT_KIND_TEXT:
        m_pStringResultCell = pCell;
        break;
    case FormulaRecord::RESULT_KIND_BOOLEAN:
        pCell->SetBoolean(record.GetResultValue() != 0);
        break;
    case FormulaRecord::RESULT_KIND_EMPTY_TEXT:
        pCell->SetString("");
        break;
    default:
        // An error, or a kind no writer uses: the cell stays empty, with its style.
        break;
    }
}

bool FormulaCellReader::ReferencesOtherWorkbook(ByteView rgce) const
{
    // Most files name no other workbook: their formulas need no second decoding.
    if (!m_pGlobals->HasExternalWorksheetRange())
        return false;
    // The formula was decoded from these bytes already, so every ptg up to
    // the first unknown one reads.
    ParsedExpressionWalk walk(rgce);
    while (const std::unique_ptr<ParsedExpressionRecord> pRecord = walk.Next()) {
        const ParsedExpressionRecord* p = pRecord.get();
        if (p->GetType() == PtgRef3dRecord::TYPE &&
            m_pGlobals->IsExternalWorksheetRange(static_cast<const PtgRef3dRecord*>(p)->GetIxti()))
            return true;
        if (p->GetType() == PtgArea3dRecord::TYPE &&
            m_pGlobals->IsExternalWorksheetRange(static_cast<const PtgArea3dRecord*>(p)->GetIxti()))
            return true;
    }
    return false;
}

}  // namespace Ledgerkite
