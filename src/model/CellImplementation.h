#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Ledgerkite {

class Formula;
class Style;
class Workbook;
class Worksheet;

// The fields of a Cell. A worksheet can hold a million cells, so the text and
// the formula live behind one pointer that number and boolean cells never
// allocate, and the type and boolean take a byte each.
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
    Style* m_pStyle;
    double m_fNumber;

private:
    struct TextAndFormula {
        std::string sText;
        // Kept, though no longer shown, when the cell takes a value of another type.
        std::unique_ptr<Formula> pFormula;
    };

    TextAndFormula& GetTextAndFormula();

    std::unique_ptr<TextAndFormula> m_pTextAndFormula;

public:
    uint8_t m_nType;
    uint8_t m_nBoolean;
};

}  // namespace Ledgerkite
