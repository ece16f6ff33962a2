#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/ByteView.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

// The BIFF8 string forms: ShortXLUnicodeString (8-bit count, flags, characters)
// and XLUnicodeString (16-bit count, flags, characters). The count is in UTF-16
// code units; fHighByte (bit 0 of the flags) chooses 16-bit characters over
// 8-bit ones. The writers always store 16-bit characters; the readers take both.
//
// Text with more code units than the count can hold is cut at the limit, one
// unit earlier when the limit would split a surrogate pair, so the count never
// wraps. The size routines apply the same cut, so a buffer sized by them is
// exactly what the writers fill.

const uint32_t SHORT_XL_UNICODE_STRING_MAX_CCH = 0xFF;
const uint32_t XL_UNICODE_STRING_MAX_CCH = 0xFFFF;

// Bytes that the text takes when written: 2 + 2 x code units (Short) and
// 3 + 2 x code units (XLUnicodeString), after the cut.
uint32_t GetShortXLUnicodeStringSize(const std::string& sText);
uint32_t GetXLUnicodeStringSize(const std::string& sText);

// Bytes a stored ShortXLUnicodeString occupies, from its count and flags:
// 2 + cch with 8-bit characters, 2 + 2 x cch with 16-bit ones.
uint32_t GetStoredShortXLUnicodeStringSize(ByteView stored);

// UTF-8 text of a stored string. The view holds the bytes available from the
// string's start on; a string reaching past them fails a check.
std::string ShortXLUnicodeStringToString(ByteView stored);
std::string XLUnicodeStringToString(ByteView stored);

// Write the text with 16-bit characters at the start of the output and return
// the number of bytes written. An output smaller than the size routine's answer
// fails a check before anything is written.
uint32_t StringToShortXLUnicodeString(const std::string& sText, MutableByteView output);
uint32_t StringToXLUnicodeString(const std::string& sText, MutableByteView output);

// The same forms with 8-bit characters (fHighByte clear), for ASCII text, whose
// bytes are its characters: the size (2 + n and 3 + n bytes), and the writers,
// which return the bytes written. Nothing is cut: the caller keeps the text
// within the form's count.
uint32_t GetAsciiShortXLUnicodeStringSize(const std::string& sAscii);
uint32_t GetAsciiXLUnicodeStringSize(const std::string& sAscii);
uint32_t AsciiToShortXLUnicodeString(const std::string& sAscii, MutableByteView output);
uint32_t AsciiToXLUnicodeString(const std::string& sAscii, MutableByteView output);

// Flags of an XLUnicodeRichExtendedString (16-bit cch, then the flags byte).
bool GetHighByte(ByteView richString);
bool GetExtSt(ByteView richString);
bool GetRichSt(ByteView richString);
// Sets fHighByte when bValue is true; never clears it.
void SetHighByte(bool bValue, MutableByteView richString);

}  // namespace Ledgerkite
