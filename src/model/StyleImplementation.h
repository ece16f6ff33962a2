#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Color.h"
#include "model/Style.h"

namespace Ledgerkite {

class WorkbookGlobals;

// The fields of a Style; a NULL colour means the style has none of its own.
class StyleImplementation {
public:
    explicit StyleImplementation(WorkbookGlobals* pOwner) : m_pOwner(pOwner) { }

    WorkbookGlobals* m_pOwner;
    std::string m_sFont = "Arial";
    uint8_t m_nSize = 14;
    std::unique_ptr<Color> m_pColor;
    bool m_bBold = false;
    bool m_bItalic = false;
    int32_t m_nUnderline = Style::UNDERLINE_NONE;
    std::unique_ptr<Color> m_pBackgroundColor;
};

}  // namespace Ledgerkite
