#include "model/CellImplementation.h"

#include "Formula/Formula.h"
#include "model/Cell.h"
#include "model/ReportAssertFailure.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

CellImplementation::CellImplementation(Worksheet* pOwner)
    : m_pOwner(pOwner),
      m_nType(Cell::TYPE_EMPTY),
      m_fNumber(0.0),
      m_nBoolean(0),
      m_pStyle(GetWorkbook()->GetDefaultStyle())
{
}

CellImplementation::~CellImplementation() = default;

Workbook* CellImplementation::GetWorkbook() const
{
    return m_pOwner->GetImplementation()->GetWorkbook();
}

const std::string& CellImplementation::GetText() const
{
    static const std::string sEmpty;
    return m_pText ? *m_pText : sEmpty;
}

void CellImplementation::SetText(const char* szText)
{
    if (m_pText)
        m_pText->assign(szText);
    else
        m_pText.reset(new std::string(szText));
}

void CellImplementation::SetFormula(Formula* pFormula)
{
    LK_ASSERT_TEXT(pFormula != nullptr, "pFormula != NULL");
    m_nType = Cell::TYPE_FORMULA;
    m_pFormula.reset(pFormula);
}

std::string CellImplementation::PrintFormula() const
{
    return m_pFormula ? m_pFormula->ToString(m_pOwner->GetImplementation()) : "=";
}

}  // namespace Ledgerkite
