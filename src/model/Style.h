#pragma once

#include <cstdint>

namespace Ledgerkite {

class Color;
class StyleImplementation;
class WorkbookGlobals;

// The formatting that cells share: font name, size, colour, bold, italic,
// underline, and a background colour. Styles are made and owned by
// WorkbookGlobals; a style owns its two colours, so no Color is ever shared.
class Style {
public:
    static constexpr int32_t UNDERLINE_NONE = 0;
    static constexpr int32_t UNDERLINE_SINGLE = 1;
    static constexpr int32_t UNDERLINE_DOUBLE = 2;
    static constexpr int32_t UNDERLINE_SINGLE_ACCOUNTING = 3;
    static constexpr int32_t UNDERLINE_DOUBLE_ACCOUNTING = 4;
    static constexpr int32_t NUM_UNDERLINE = 5;

    static constexpr uint8_t MIN_SIZE = 10;
    static constexpr uint8_t MAX_SIZE = 96;

    explicit Style(WorkbookGlobals* pOwner);
    virtual ~Style();
    Style(const Style&) = delete;
    Style& operator=(const Style&) = delete;

    // Valid until the next SetFont or the style's deletion.
    const char* GetFont() const;
    void SetFont(const char* szFont);

    uint8_t GetSize() const;
    // Clamped to MIN_SIZE..MAX_SIZE.
    void SetSize(uint8_t nSize);

    // NULL when the style has no colour of its own. The pointer stays valid
    // (and shows later values) until the matching Clear call.
    const Color* GetColor() const;
    void SetColor(const Color& color);
    void ClearColor();

    const Color* GetBackgroundColor() const;
    void SetBackgroundColor(const Color& color);
    void ClearBackgroundColor();

    bool GetBold() const;
    void SetBold(bool bBold);
    bool GetItalic() const;
    void SetItalic(bool bItalic);

    int32_t GetUnderline() const;
    // Values outside UNDERLINE_NONE..UNDERLINE_DOUBLE_ACCOUNTING give UNDERLINE_NONE.
    void SetUnderline(int32_t nUnderline);

private:
    StyleImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
