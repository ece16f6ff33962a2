#pragma once

#include <cstdint>
#include <string>

namespace Ledgerkite {

// Decimal digits of the value: no sign, no leading zeros, no grouping.
std::string UnsignedToString(uint32_t nValue);

std::string MakeCharString(char c);

// printf-style formatting of one value through a 1024-byte buffer; callers
// pass "%u" for the unsigned forms and "%g" for FormatDouble.
std::string FormatUnsigned(uint32_t nValue, const char* szFormat);
std::string FormatUint16(uint16_t nValue, const char* szFormat);
std::string FormatDouble(double fValue, const char* szFormat);

}  // namespace Ledgerkite
