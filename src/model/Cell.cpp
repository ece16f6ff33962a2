/*
 * Forwards the calls on a cell to a CellImplementation that the owner worksheet's implementation
 * hands out and takes back. A value is stored together with its type, and the getters test that
 * type before they read the field. The text field serves twice: it holds the string of a text cell
 * and the last printed text of a formula cell.
 */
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
    // The fields go back through the owner, so the worksheet and its implementation must still be
    // alive when a cell is deleted.
    m_pImplementation->GetOwner()->GetImplementation()->DeleteCellImplementation(m_pImplementation);
}

uint32_t Cell::GetType() const
{
    return m_pImplementation->GetType();
}

void Cell::Clear()
{
    m_pImplementation->SetType(TYPE_EMPTY);
    m_pImplementation->SetNumber(0.0);
    m_pImplementation->SetStyleIndex(0);
}

void Cell::SetString(const char* szText)
{
    m_pImplementation->SetType(TYPE_STRING);
    m_pImplementation->SetText(szText);
}

const char* Cell::GetString() const
{
    return m_pImplementation->GetType() == TYPE_STRING ? m_pImplementation->GetText().c_str() : "";
}

void Cell::SetFloat(double fValue)
{
    m_pImplementation->SetType(TYPE_FLOAT);
    m_pImplementation->SetNumber(fValue);
}

double Cell::GetFloat() const
{
    return m_pImplementation->GetType() == TYPE_FLOAT ? m_pImplementation->GetNumber() : 0.0;
}

void Cell::SetBoolean(bool bValue)
{
    m_pImplementation->SetType(TYPE_BOOLEAN);
    m_pImplementation->SetBoolean(bValue);
}

bool Cell::GetBoolean() const
{
    return m_pImplementation->GetType() == TYPE_BOOLEAN && m_pImplementation->GetBoolean();
}

void Cell::SetFormula(const char* szText)
{
    // The formula is built before the cell is touched, so if that throws, the old value stands.
    m_pImplementation->SetFormula(new Formula(szText, m_pImplementation->GetOwner()->GetImplementation()));
}

const char* Cell::GetFormula() const
{
    if (m_pImplementation->GetType() != TYPE_FORMULA)
        return "=";
    // The printed text is parked in the cell so that the returned pointer outlives this call. This
    // writes to the cell although the method is const, and a second call replaces the text the
    // first one returned.
    m_pImplementation->SetText(m_pImplementation->PrintFormula().c_str());
    return m_pImplementation->GetText().c_str();
}

bool Cell::SetStyle(Style* pStyle)
{
    uint16_t nStyleIndex;
    // nStyleIndex starts without a value and is read only after the lookup has succeeded.
    if (!m_pImplementation->GetWorkbook()->GetWorkbookGlobals()->FindStyleIndex(pStyle, nStyleIndex))
        return false;
    m_pImplementation->SetStyleIndex(nStyleIndex);
    return true;
}

Style* Cell::GetStyle() const
{
    return m_pImplementation->GetStyle();
}

bool Cell::Equals(const Cell& other) const
{
    const CellImplementation& mine = *m_pImplementation;
    const CellImplementation& theirs = *other.m_pImplementation;
    if (mine.GetType() != theirs.GetType())
        return false;
    switch (mine.GetType()) {
    case TYPE_STRING:
        return mine.GetText() == theirs.GetText();
    case TYPE_FLOAT:
        // 0.0 and -0.0 count as equal here.
        return mine.GetNumber() == theirs.GetNumber();
    case TYPE_BOOLEAN:
        return mine.GetBoolean() == theirs.GetBoolean();
    case TYPE_FORMULA:
        // Each formula is printed in the context of its own cell's worksheet.
        return mine.PrintFormula() == theirs.PrintFormula();
    default:
        // An empty cell shows no value.
        return true;
    }
}

}  // namespace Ledgerkite
