#pragma once

#include <cstdint>

namespace Ledgerkite {

// An RGB colour, copied by value.
class Color {
public:
    Color(uint8_t nRed, uint8_t nGreen, uint8_t nBlue);

    uint8_t GetRed() const { return m_nRed; }
    uint8_t GetGreen() const { return m_nGreen; }
    uint8_t GetBlue() const { return m_nBlue; }
    void SetRed(uint8_t nRed) { m_nRed = nRed; }
    void SetGreen(uint8_t nGreen) { m_nGreen = nGreen; }
    void SetBlue(uint8_t nBlue) { m_nBlue = nBlue; }

    // False for NULL.
    bool Equals(const Color* pOther) const;

    // Alpha 255 in the top byte, then blue, green, and red in the low byte.
    uint32_t GetRgba() const;

private:
    uint8_t m_nRed;
    uint8_t m_nGreen;
    uint8_t m_nBlue;
};

}  // namespace Ledgerkite
