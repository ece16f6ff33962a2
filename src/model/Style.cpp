/*
 * Forwards each property of a style to the StyleImplementation that it allocates and deletes with
 * itself. Setters bring values into range before storing them, and colours are kept as owned
 * copies that are overwritten in place.
 */
#include "model/Style.h"

#include "model/StyleImplementation.h"

namespace Ledgerkite {

namespace {

// Copies into the colour the style already owns, so pointers handed out by
// the getters keep showing the current value.
void StoreColor(std::unique_ptr<Color>& pColor, const Color& color)
{
    if (pColor)
        *pColor = color;
    else
        pColor.reset(new Color(color));
}

}  // namespace

Style::Style(WorkbookGlobals* pOwner) : m_pImplementation(new StyleImplementation(pOwner))
{
}

Style::~Style()
{
    delete m_pImplementation;
}

const char* Style::GetFont() const
{
    return m_pImplementation->m_sFont.c_str();
}

void Style::SetFont(const char* szFont)
{
    // Copies the text, so the caller may free szFont afterwards; it must not be null.
    m_pImplementation->m_sFont = szFont;
}

uint8_t Style::GetSize() const
{
    return m_pImplementation->m_nSize;
}

void Style::SetSize(uint8_t nSize)
{
    // 5 becomes 10, 200 becomes 96 and 14 stays 14.
    m_pImplementation->m_nSize = nSize < MIN_SIZE ? MIN_SIZE : nSize > MAX_SIZE ? MAX_SIZE : nSize;
}

const Color* Style::GetColor() const
{
    return m_pImplementation->m_pColor.get();
}

void Style::SetColor(const Color& color)
{
    StoreColor(m_pImplementation->m_pColor, color);
}

void Style::ClearColor()
{
    // Frees the copy; the next SetColor allocates a new one, so a pointer taken before must be
    // fetched again.
    m_pImplementation->m_pColor.reset();
}

const Color* Style::GetBackgroundColor() const
{
    return m_pImplementation->m_pBackgroundColor.get();
}

void Style::SetBackgroundColor(const Color& color)
{
    StoreColor(m_pImplementation->m_pBackgroundColor, color);
}

void Style::ClearBackgroundColor()
{
    m_pImplementation->m_pBackgroundColor.reset();
}

bool Style::GetBold() const
{
    return m_pImplementation->m_bBold;
}

void Style::SetBold(bool bBold)
{
    m_pImplementation->m_bBold = bBold;
}

bool Style::GetItalic() const
{
    return m_pImplementation->m_bItalic;
}

void Style::SetItalic(bool bItalic)
{
    m_pImplementation->m_bItalic = bItalic;
}

int32_t Style::GetUnderline() const
{
    return m_pImplementation->m_nUnderline;
}

void Style::SetUnderline(int32_t nUnderline)
{
    // NUM_UNDERLINE is one past the last valid value: 4 is kept, while 5 and -1 both give
    // UNDERLINE_NONE.
    const bool bKnown = nUnderline >= UNDERLINE_NONE && nUnderline < NUM_UNDERLINE;
    m_pImplementation->m_nUnderline = bKnown ? nUnderline : UNDERLINE_NONE;
}

}  // namespace Ledgerkite
