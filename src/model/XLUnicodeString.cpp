#include "model/XLUnicodeString.h"

#include <utf8.h>

#include <iterator>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint8_t FLAG_HIGH_BYTE = 0x01;
const uint8_t FLAG_EXT_ST = 0x04;
const uint8_t FLAG_RICH_ST = 0x08;

bool IsHighSurrogate(char16_t nUnit)
{
    return nUnit >= 0xD800 && nUnit <= 0xDBFF;
}

// The text's UTF-16 code units, cut to at most nMaxCch without splitting a
// surrogate pair.
std::u16string ToCodeUnits(const std::string& sText, uint32_t nMaxCch)
{
    std::u16string units;
    utf8::utf8to16(sText.begin(), sText.end(), std::back_inserter(units));
    if (units.size() > nMaxCch) {
        size_t nLength = nMaxCch;
        if (nLength > 0 && IsHighSurrogate(units[nLength - 1]))
            --nLength;
        units.resize(nLength);
    }
    return units;
}

uint32_t GetCharactersSize(uint32_t nCch, bool bHighByte)
{
    return bHighByte ? 2 * nCch : nCch;
}

// Reads nCch characters from nOffset on, checking first that they are there.
std::string CharactersToString(ByteView stored, size_t nOffset, uint32_t nCch, bool bHighByte)
{
    const uint32_t nCharactersSize = GetCharactersSize(nCch, bHighByte);
    LK_ASSERT(stored.Holds(nOffset, nCharactersSize));
    std::u16string units(nCch, u'\0');
    for (uint32_t i = 0; i < nCch; ++i)
        units[i] = bHighByte ? stored.GetUint16(nOffset + 2 * i) : stored.GetUint8(nOffset + i);
    std::string sText;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(sText));
    return sText;
}

uint32_t WriteCharacters(const std::u16string& units, MutableByteView output, size_t nOffset)
{
    for (size_t i = 0; i < units.size(); ++i)
        output.SetUint16(nOffset + 2 * i, units[i]);
    return static_cast<uint32_t>(nOffset + 2 * units.size());
}

}  // namespace

uint32_t GetShortXLUnicodeStringSize(const std::string& sText)
{
    return 2 + 2 * static_cast<uint32_t>(ToCodeUnits(sText, SHORT_XL_UNICODE_STRING_MAX_CCH).size());
}

uint32_t GetXLUnicodeStringSize(const std::string& sText)
{
    return 3 + 2 * static_cast<uint32_t>(ToCodeUnits(sText, XL_UNICODE_STRING_MAX_CCH).size());
}

uint32_t GetStoredShortXLUnicodeStringSize(ByteView stored)
{
    const uint32_t nCch = stored.GetUint8(0);
    const bool bHighByte = stored.GetUint8(1) & FLAG_HIGH_BYTE;
    return 2 + GetCharactersSize(nCch, bHighByte);
}

std::string ShortXLUnicodeStringToString(ByteView stored)
{
    const uint32_t nCch = stored.GetUint8(0);
    const bool bHighByte = stored.GetUint8(1) & FLAG_HIGH_BYTE;
    return CharactersToString(stored, 2, nCch, bHighByte);
}

std::string XLUnicodeStringToString(ByteView stored)
{
    const uint32_t nCch = stored.GetUint16(0);
    const bool bHighByte = stored.GetUint8(2) & FLAG_HIGH_BYTE;
    return CharactersToString(stored, 3, nCch, bHighByte);
}

uint32_t StringToShortXLUnicodeString(const std::string& sText, MutableByteView output)
{
    const std::u16string units = ToCodeUnits(sText, SHORT_XL_UNICODE_STRING_MAX_CCH);
    LK_ASSERT(output.Holds(0, 2 + 2 * units.size()));
    output.SetUint8(0, static_cast<uint8_t>(units.size()));
    output.SetUint8(1, FLAG_HIGH_BYTE);
    return WriteCharacters(units, output, 2);
}

uint32_t StringToXLUnicodeString(const std::string& sText, MutableByteView output)
{
    const std::u16string units = ToCodeUnits(sText, XL_UNICODE_STRING_MAX_CCH);
    LK_ASSERT(output.Holds(0, 3 + 2 * units.size()));
    output.SetUint16(0, static_cast<uint16_t>(units.size()));
    output.SetUint8(2, FLAG_HIGH_BYTE);
    return WriteCharacters(units, output, 3);
}

bool GetHighByte(ByteView richString)
{
    return richString.GetUint8(2) & FLAG_HIGH_BYTE;
}

bool GetExtSt(ByteView richString)
{
    return richString.GetUint8(2) & FLAG_EXT_ST;
}

bool GetRichSt(ByteView richString)
{
    return richString.GetUint8(2) & FLAG_RICH_ST;
}

void SetHighByte(bool bValue, MutableByteView richString)
{
    if (bValue)
        richString.SetUint8(2, richString.AsConst().GetUint8(2) | FLAG_HIGH_BYTE);
}

}  // namespace Ledgerkite
