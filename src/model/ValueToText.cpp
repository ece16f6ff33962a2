/*
 * Turns single values into strings. UnsignedToString builds its digits by hand, while the Format
 * functions share one snprintf helper. The value's type must match the format, since snprintf
 * cannot check it.
 */
#include "model/ValueToText.h"

#include <cstdio>

namespace Ledgerkite {

namespace {

// The format comes from our own callers ("%u", "%g"), never from outside.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename Value>
std::string FormatValue(Value value, const char* szFormat)
{
    char szBuffer[1024];
    // Output beyond 1023 characters is cut.
    snprintf(szBuffer, sizeof(szBuffer), szFormat, value);
    return szBuffer;
}
#pragma GCC diagnostic pop

}  // namespace

std::string UnsignedToString(uint32_t nValue)
{
    // Ten places hold the largest value, 4294967295; no terminator is needed because the string is
    // built from a range.
    char szDigits[10];
    char* pFirst = szDigits + sizeof(szDigits);
    // The body runs once even for 0, which gives "0".
    do {
        *--pFirst = static_cast<char>('0' + nValue % 10);
        nValue /= 10;
    } while (nValue != 0);
    return std::string(pFirst, szDigits + sizeof(szDigits));
}

std::string MakeCharString(char c)
{
    return std::string(1, c);
}

std::string FormatUnsigned(uint32_t nValue, const char* szFormat)
{
    return FormatValue(static_cast<unsigned int>(nValue), szFormat);
}

std::string FormatUint16(uint16_t nValue, const char* szFormat)
{
    return FormatUnsigned(nValue, szFormat);
}

std::string FormatDouble(double fValue, const char* szFormat)
{
    return FormatValue(fValue, szFormat);
}

}  // namespace Ledgerkite
