#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Ledgerkite {

class Style;
class Workbook;
class Worksheet;

// The fields of a Cell. A worksheet can hold a million cells, so the text
// lives behind a pointer that number and boolean cells never allocate.
class CellImplementation {
public:
    explicit CellImplementation(Worksheet* pOwner);

    Workbook* GetWorkbook() const;

    // The text field: "" until first set.
    const std::string& GetText() const;
    void SetText(const char* szText);

    Worksheet* const m_pOwner;
    uint32_t m_nType;
    std::unique_ptr<std::string> m_pText;
    double m_fNumber;
    uint8_t m_nBoolean;
    Style* m_pStyle;
};

}  // namespace Ledgerkite
