/*
 * Holds three 8-bit channels, compares them by value and packs them into one 32-bit number.
 */
#include "model/Color.h"

namespace Ledgerkite {

Color::Color(uint8_t nRed, uint8_t nGreen, uint8_t nBlue) : m_nRed(nRed), m_nGreen(nGreen), m_nBlue(nBlue)
{
}

bool Color::Equals(const Color* pOther) const
{
    return pOther != nullptr && m_nRed == pOther->m_nRed && m_nGreen == pOther->m_nGreen &&
           m_nBlue == pOther->m_nBlue;
}

uint32_t Color::GetRgba() const
{
    // Red 0x11, green 0x22 and blue 0x33 give 0xFF332211.
    return 0xFF000000u | static_cast<uint32_t>(m_nBlue) << 16 | static_cast<uint32_t>(m_nGreen) << 8 |
           static_cast<uint32_t>(m_nRed);
}

}  // namespace Ledgerkite
