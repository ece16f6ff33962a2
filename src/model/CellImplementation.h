#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Ledgerkite {

class Formula;
class Style;
class Workbook;
class Worksheet;

// The fields of a Cell. A worksheet can hold a million cells, so the text
// lives behind a pointer that number and boolean cells never allocate.
class CellImplementation {
public:
    explicit CellImplementation(Worksheet* pOwner);
    ~CellImplementation();

    Workbook* GetWorkbook() const;

    // The text field: "" until first set.
    const std::string& GetText() const;
    void SetText(const char* szText);

    // Makes the cell a formula cell holding pFormula, which it owns from now on
    // and which replaces the formula held before. NULL fails a check.
    void SetFormula(Formula* pFormula);
    // The formula's text in the context of the cell's worksheet.
    std::string PrintFormula() const;

    Worksheet* const m_pOwner;
    uint32_t m_nType;
    std::unique_ptr<std::string> m_pText;
    double m_fNumber;
    uint8_t m_nBoolean;
    Style* m_pStyle;
    // Kept, though no longer shown, when the cell takes a value of another type.
    std::unique_ptr<Formula> m_pFormula;
};

}  // namespace Ledgerkite
