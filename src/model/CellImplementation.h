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

    Worksheet* GetOwner() const { return m_pOwner; }
    Workbook* GetWorkbook() const;

    // One of Cell's TYPE_ values.
    uint8_t GetType() const { return m_nType; }
    void SetType(uint8_t nType) { m_nType = nType; }

    double GetNumber() const { return m_fNumber; }
    void SetNumber(double fNumber) { m_fNumber = fNumber; }

    bool GetBoolean() const { return m_nBoolean != 0; }
    void SetBoolean(bool bValue) { m_nBoolean = bValue ? 1 : 0; }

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
    uint16_t GetStyleIndex() const { return m_nStyleIndex; }
    void SetStyleIndex(uint16_t nStyleIndex) { m_nStyleIndex = nStyleIndex; }
    Style* GetStyle() const;

private:
    struct TextAndFormula {
        std::string sText;
        // Kept, though no longer shown, when the cell takes a value of another type.
        std::unique_ptr<Formula> pFormula;
    };

    TextAndFormula& GetTextAndFormula();

    // Widest first, so no field waits for its alignment: 8 + 8 + 8 + 2 + 1 + 1,
    // rounded up to the pointers' alignment.
    Worksheet* const m_pOwner;
    double m_fNumber;
    std::unique_ptr<TextAndFormula> m_pTextAndFormula;
    uint16_t m_nStyleIndex;
    uint8_t m_nType;
    uint8_t m_nBoolean;
};

static_assert(sizeof(CellImplementation) == 32, "a cell's fields take 32 bytes");

}  // namespace Ledgerkite
