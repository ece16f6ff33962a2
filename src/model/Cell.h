#pragma once

#include <cstdint>

namespace Ledgerkite {

class CellImplementation;
class Style;
class Worksheet;

// The value of one worksheet position (text, number, boolean or formula) and the style
// it is shown with. Cells are made, owned and deleted by their worksheet.
//
// Setting a value of one type leaves the fields of the other types as they
// were; the getters look at the type first, so such left-overs never show.
class Cell {
public:
    static constexpr uint32_t TYPE_EMPTY = 0;
    static constexpr uint32_t TYPE_STRING = 1;
    static constexpr uint32_t TYPE_FLOAT = 2;
    static constexpr uint32_t TYPE_BOOLEAN = 3;
    static constexpr uint32_t TYPE_FORMULA = 4;

    // Empty, with the default style of the owner's workbook.
    explicit Cell(Worksheet* pOwner);
    virtual ~Cell();
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    uint32_t GetType() const;

    // Back to TYPE_EMPTY with number 0 and the default style.
    void Clear();

    void SetString(const char* szText);
    // "" unless the cell holds text; valid until the text next changes.
    const char* GetString() const;

    void SetFloat(double fValue);
    double GetFloat() const;

    void SetBoolean(bool bValue);
    bool GetBoolean() const;

    // A formula parsed from the text in the context of the cell's worksheet;
    // the text need not parse (Formula gives the tokens it can read).
    void SetFormula(const char* szText);
    // The formula printed anew with the worksheets' current names, "=" unless
    // the cell holds a formula; valid until the cell's text next changes.
    const char* GetFormula() const;

    // Refuses (false, nothing changed) a style that is not one of the
    // workbook's own, NULL included.
    bool SetStyle(Style* pStyle);
    Style* GetStyle() const;

    // Same type and the same value as that type shows it (a NaN equals
    // nothing, formulas compare by their printed text); left-overs of earlier
    // types take no part.
    bool Equals(const Cell& other) const;

    CellImplementation* GetImplementation() const { return m_pImplementation; }

private:
    CellImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
