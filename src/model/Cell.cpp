#include "model/Cell.h"

#include "Formula/Formula.h"
#include "model/CellImplementation.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

Cell::Cell(Worksheet* pOwner) : m_pImplementation(pOwner->GetImplementation()->NewCellImplementation(pOwner))
{
}

Cell::~Cell()
{
    m_pImplementation->m_pOwner->GetImplementation()->DeleteCellImplementation(m_pImplementation);
}

uint32_t Cell::GetType() const
{
    return m_pImplementation->m_nType;
}

void Cell::Clear()
{
    m_pImplementation->m_nType = TYPE_EMPTY;
    m_pImplementation->m_fNumber = 0.0;
    m_pImplementation->m_nStyleIndex = 0;
}

void Cell::SetString(const char* szText)
{
    m_pImplementation->m_nType = TYPE_STRING;
    m_pImplementation->SetText(szText);
}

const char* Cell::GetString() const
{
    return m_pImplementation->m_nType == TYPE_STRING ? m_pImplementation->GetText().c_str() : "";
}

void Cell::SetFloat(double fValue)
{
    m_pImplementation->m_nType = TYPE_FLOAT;
    m_pImplementation->m_fNumber = fValue;
}

double Cell::GetFloat() const
{
    return m_pImplementation->m_nType == TYPE_FLOAT ? m_pImplementation->m_fNumber : 0.0;
}

void Cell::SetBoolean(bool bValue)
{
    m_pImplementation->m_nType = TYPE_BOOLEAN;
    m_pImplementation->m_nBoolean = bValue ? 1 : 0;
}

bool Cell::GetBoolean() const
{
    return m_pImplementation->m_nType == TYPE_BOOLEAN && m_pImplementation->m_nBoolean != 0;
}

void Cell::SetFormula(const char* szText)
{
    m_pImplementation->SetFormula(new Formula(szText, m_pImplementation->m_pOwner->GetImplementation()));
}

const char* Cell::GetFormula() const
{
    if (m_pImplementation->m_nType != TYPE_FORMULA)
        return "=";
    m_pImplementation->SetText(m_pImplementation->PrintFormula().c_str());
    return m_pImplementation->GetText().c_str();
}

bool Cell::SetStyle(Style* pStyle)
{
    return m_pImplementation->GetWorkbook()->GetWorkbookGlobals()->FindStyleIndex(
        pStyle, m_pImplementation->m_nStyleIndex);
}

Style* Cell::GetStyle() const
{
    return m_pImplementation->GetStyle();
}

bool Cell::Equals(const Cell& other) const
{
    const CellImplementation& mine = *m_pImplementation;
    const CellImplementation& theirs = *other.m_pImplementation;
    if (mine.m_nType != theirs.m_nType)
        return false;
    switch (mine.m_nType) {
    case TYPE_STRING:
        return mine.GetText() == theirs.GetText();
    case TYPE_FLOAT:
        return mine.m_fNumber == theirs.m_fNumber;
    case TYPE_BOOLEAN:
        return mine.m_nBoolean == theirs.m_nBoolean;
    case TYPE_FORMULA:
        return mine.PrintFormula() == theirs.PrintFormula();
    default:
        // An empty cell shows no value.
        return true;
    }
}

}  // namespace Ledgerkite
