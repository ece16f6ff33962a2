#pragma once

#include "model/ByteView.h"

namespace Ledgerkite {

class BiffWorkbookGlobals;
class BiffWorksheet;
class Cell;
class FormulaRecord;
class LoadedCells;
class StringRecord;

// Reads the formula cells of a worksheet: the formula where the tokens hold
// it, otherwise the result the file cached, a text result from the STRING
// record behind the FORMULA.
class FormulaCellReader {
public:
    FormulaCellReader(LoadedCells* pCells, BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals);

    void ReadFormula(const FormulaRecord& record);
    void ReadStringResult(const StringRecord& record);
    // A formula's text result comes before any further cell: past one, a
    // STRING record is no result of a formula.
    void EndStringResult() { m_pStringResultCell = nullptr; }

private:
    void ReadCachedResult(Cell* pCell, const FormulaRecord& record);
    bool ReferencesOtherWorkbook(ByteView rgce) const;

    LoadedCells* m_pCells;
    BiffWorksheet* m_pWorksheet;
    BiffWorkbookGlobals* m_pGlobals;
    // A formula cell whose text result the next STRING record holds.
    Cell* m_pStringResultCell = nullptr;
};

}  // namespace Ledgerkite
