/*
 * Keeps a cell's fields and creates the part for text and formula on the first write to either.
 * Until then the readers answer "" or "=" without allocating. Workbook and style are looked up
 * through the owner worksheet on each call.
 */
#include "model/CellImplementation.h"

#include "Formula/Formula.h"
#include "model/Cell.h"
#include "model/ReportAssertFailure.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

CellImplementation::CellImplementation(Worksheet* pOwner)
    : m_pOwner(pOwner), m_fNumber(0.0), m_nStyleIndex(0), m_nType(Cell::TYPE_EMPTY), m_nBoolean(0)
{
}

// Defined here, where Formula is a complete type, because the unique_ptr to it cannot be destroyed
// with the header's forward declaration alone.
CellImplementation::~CellImplementation() = default;

Workbook* CellImplementation::GetWorkbook() const
{
    return m_pOwner->GetImplementation()->GetWorkbook();
}

Style* CellImplementation::GetStyle() const
{
    return GetWorkbook()->GetWorkbookGlobals()->GetStyleByIndex(m_nStyleIndex);
}

CellImplementation::TextAndFormula& CellImplementation::GetTextAndFormula()
{
    if (!m_pTextAndFormula)
        m_pTextAndFormula.reset(new TextAndFormula());
    return *m_pTextAndFormula;
}

const std::string& CellImplementation::GetText() const
{
    // One shared empty string lets a reference be returned when the cell has no text of its own.
    static const std::string sEmpty;
    return m_pTextAndFormula ? m_pTextAndFormula->sText : sEmpty;
}

void CellImplementation::SetText(const char* szText)
{
    GetTextAndFormula().sText.assign(szText);
}

void CellImplementation::SetFormula(Formula* pFormula)
{
    LK_ASSERT_TEXT(pFormula != nullptr, "pFormula != NULL");
    // Owned before anything can fail.
    std::unique_ptr<Formula> pOwned(pFormula);
    // This may allocate and throw, so it comes before the type changes; the two steps after it
    // cannot fail.
    TextAndFormula& textAndFormula = GetTextAndFormula();
    m_nType = Cell::TYPE_FORMULA;
    textAndFormula.pFormula = std::move(pOwned);
}

std::string CellImplementation::PrintFormula() const
{
    // The second test matters for a cell that was given text but no formula.
    return m_pTextAndFormula && m_pTextAndFormula->pFormula
               ? m_pTextAndFormula->pFormula->ToString(m_pOwner->GetImplementation())
               : "=";
}

}  // namespace Ledgerkite
