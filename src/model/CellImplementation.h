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
// allocate, the style is a 16-bit index and the type and boolean take a byte
// each: 32 bytes a cell.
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

    // The style by its position in the workbook's style table, which only
    // ever appends: 0, the default style, for a new cell.
    Style* GetStyle() const;

    Worksheet* const m_pOwner;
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
    uint16_t m_nStyleIndex;
    uint8_t m_nType;
    uint8_t m_nBoolean;
};

}  // namespace Ledgerkite
