#pragma once

#include <cstdint>

namespace Ledgerkite {

// The column word of a BIFF8 cell reference in a parsed expression: bits 0-13
// the column, bit 14 set for a relative column, bit 15 set for a relative row.

inline uint16_t GetRefColumn(uint16_t nColumnWord)
{
    return nColumnWord & 0x3FFF;
}

inline bool GetRefColumnRelative(uint16_t nColumnWord)
{
    return (nColumnWord >> 14) & 1;
}

inline bool GetRefRowRelative(uint16_t nColumnWord)
{
    return (nColumnWord >> 15) & 1;
}

}  // namespace Ledgerkite
