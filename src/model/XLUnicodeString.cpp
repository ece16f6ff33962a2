/*
 * Converts between UTF-8 text and the counted strings of the BIFF8 format. A StringForm value
 * describes the short or the long form, and the public functions pass it to shared routines that
 * size, read and write. Sizing and writing use the same conversion and cut, so their byte counts
 * agree. The ASCII routines skip the conversion and store one byte per character. The last
 * functions work on the flags byte of a rich string in place.
 */
#include "model/XLUnicodeString.h"

#include <iterator>

#include <utf8.h>

#include "model/ReportAssertFailure.h"
#include "model/Utf16Text.h"

namespace Ledgerkite {

namespace {

const uint8_t FLAG_HIGH_BYTE = 0x01;
const uint8_t FLAG_EXT_ST = 0x04;
const uint8_t FLAG_RICH_ST = 0x08;

// High surrogates are the first half of a pair, so a cut directly after one would leave half a
// character.
bool IsHighSurrogate(char16_t nUnit)
{
    return nUnit >= 0xD800 && nUnit <= 0xDBFF;
}

// The text's UTF-16 code units, cut to at most nMaxCch without splitting a
// surrogate pair.
std::u16string ToCodeUnits(const std::string& sText, uint32_t nMaxCch)
{
    std::u16string units;
    // This checked conversion throws on invalid UTF-8, so sizing and writing can both throw.
    utf8::utf8to16(sText.begin(), sText.end(), std::back_inserter(units));
    if (units.size() > nMaxCch) {
        size_t nLength = nMaxCch;
        // With a limit of 255, a high surrogate in units[254] shortens the text to 254 units,
        // dropping the pair whole.
        if (nLength > 0 && IsHighSurrogate(units[nLength - 1]))
            --nLength;
        units.resize(nLength);
    }
    return units;
}

// Cannot overflow for a stored count: the largest, 65535, gives 131070 bytes.
uint32_t GetCharactersSize(uint32_t nCch, bool bHighByte)
{
    return bHighByte ? 2 * nCch : nCch;
}

// Reads nCch characters from nOffset on, checking first that they are there.
std::string CharactersToString(ByteView stored, size_t nOffset, uint32_t nCch, bool bHighByte)
{
    const uint32_t nCharactersSize = GetCharactersSize(nCch, bHighByte);
    // Checked before the buffer is allocated and the loop runs, so a count larger than the stored
    // bytes is caught up front.
    LK_ASSERT(stored.Holds(nOffset, nCharactersSize));
    std::u16string units(nCch, u'\0');
    // An 8-bit character is widened to the code unit of the same value, 0xE9 becoming U+00E9.
    for (uint32_t i = 0; i < nCch; ++i)
        units[i] = bHighByte ? stored.GetUint16(nOffset + 2 * i) : stored.GetUint8(nOffset + i);
    return Utf16ToUtf8(units);
}

// The two string forms differ only in the width of their count field.
struct StringForm {
    uint32_t nCountSize;
    uint32_t nMaxCch;

    // The count field plus one flags byte: 2 bytes for the short form, 3 for the long one.
    uint32_t GetHeaderSize() const { return nCountSize + 1; }
};

const StringForm SHORT_FORM{1, SHORT_XL_UNICODE_STRING_MAX_CCH};
const StringForm LONG_FORM{2, XL_UNICODE_STRING_MAX_CCH};

uint32_t ReadCount(ByteView stored, const StringForm& form)
{
    return form.nCountSize == 1 ? stored.GetUint8(0) : stored.GetUint16(0);
}

uint32_t GetSize(const std::string& sText, const StringForm& form)
{
    return form.GetHeaderSize() + 2 * static_cast<uint32_t>(ToCodeUnits(sText, form.nMaxCch).size());
}

std::string ToString(ByteView stored, const StringForm& form)
{
    const uint32_t nCch = ReadCount(stored, form);
    // The flags byte directly follows the count, so the count's size is also its offset.
    const bool bHighByte = stored.GetUint8(form.nCountSize) & FLAG_HIGH_BYTE;
    return CharactersToString(stored, form.GetHeaderSize(), nCch, bHighByte);
}

// In the short form "Hi" becomes 02 01 48 00 69 00: count 2, the high-byte flag, then two 16-bit
// units, 6 bytes in all.
uint32_t Write(const std::string& sText, MutableByteView output, const StringForm& form)
{
    const std::u16string units = ToCodeUnits(sText, form.nMaxCch);
    const uint32_t nSize = form.GetHeaderSize() + 2 * static_cast<uint32_t>(units.size());
    LK_ASSERT(output.Holds(0, nSize));
    if (form.nCountSize == 1)
        output.SetUint8(0, static_cast<uint8_t>(units.size()));
    else
        output.SetUint16(0, static_cast<uint16_t>(units.size()));
    output.SetUint8(form.nCountSize, FLAG_HIGH_BYTE);
    for (size_t i = 0; i < units.size(); ++i)
        output.SetUint16(form.GetHeaderSize() + 2 * i, units[i]);
    return nSize;
}

uint32_t GetAsciiSize(const std::string& sAscii, const StringForm& form)
{
    return form.GetHeaderSize() + static_cast<uint32_t>(sAscii.size());
}

// In the short form "Hi" becomes 02 00 48 69, 4 bytes. The count is a plain cast, so 256
// characters would store 0 in the short form while all 256 bytes were still written.
uint32_t WriteAscii(const std::string& sAscii, MutableByteView output, const StringForm& form)
{
    if (form.nCountSize == 1)
        output.SetUint8(0, static_cast<uint8_t>(sAscii.size()));
    else
        output.SetUint16(0, static_cast<uint16_t>(sAscii.size()));
    output.SetUint8(form.nCountSize, 0);
    output.SetBytes(form.GetHeaderSize(), sAscii.data(), sAscii.size());
    return GetAsciiSize(sAscii, form);
}

}  // namespace

uint32_t GetShortXLUnicodeStringSize(const std::string& sText)
{
    return GetSize(sText, SHORT_FORM);
}

uint32_t GetXLUnicodeStringSize(const std::string& sText)
{
    return GetSize(sText, LONG_FORM);
}

// Reads only the count and the flags, not the characters: count 3 with the high-byte flag gives 2
// + 6 = 8.
uint32_t GetStoredShortXLUnicodeStringSize(ByteView stored)
{
    const uint32_t nCch = ReadCount(stored, SHORT_FORM);
    const bool bHighByte = stored.GetUint8(SHORT_FORM.nCountSize) & FLAG_HIGH_BYTE;
    return SHORT_FORM.GetHeaderSize() + GetCharactersSize(nCch, bHighByte);
}

std::string ShortXLUnicodeStringToString(ByteView stored)
{
    return ToString(stored, SHORT_FORM);
}

std::string XLUnicodeStringToString(ByteView stored)
{
    return ToString(stored, LONG_FORM);
}

uint32_t StringToShortXLUnicodeString(const std::string& sText, MutableByteView output)
{
    return Write(sText, output, SHORT_FORM);
}

uint32_t StringToXLUnicodeString(const std::string& sText, MutableByteView output)
{
    return Write(sText, output, LONG_FORM);
}

uint32_t GetAsciiShortXLUnicodeStringSize(const std::string& sAscii)
{
    return GetAsciiSize(sAscii, SHORT_FORM);
}

uint32_t GetAsciiXLUnicodeStringSize(const std::string& sAscii)
{
    return GetAsciiSize(sAscii, LONG_FORM);
}

uint32_t AsciiToShortXLUnicodeString(const std::string& sAscii, MutableByteView output)
{
    return WriteAscii(sAscii, output, SHORT_FORM);
}

uint32_t AsciiToXLUnicodeString(const std::string& sAscii, MutableByteView output)
{
    return WriteAscii(sAscii, output, LONG_FORM);
}

// Offset 2 here and in the functions below is the flags byte after the 16-bit count.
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
    // Combined with the byte already there, so the other flags survive. Only the flag changes; the
    // characters are not widened.
    if (bValue)
        richString.SetUint8(2, richString.AsConst().GetUint8(2) | FLAG_HIGH_BYTE);
}

}  // namespace Ledgerkite
