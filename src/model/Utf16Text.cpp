/*
 * Converts UTF-16 in alternating steps: a valid run goes through the utf8 library whole, then the
 * lone surrogate that ended it becomes U+FFFD.
 */
#include "model/Utf16Text.h"

#include <iterator>

#include <utf8.h>

namespace Ledgerkite {

namespace {

const char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool IsHighSurrogate(char16_t nUnit)
{
    return nUnit >= 0xD800 && nUnit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t nUnit)
{
    return nUnit >= 0xDC00 && nUnit <= 0xDFFF;
}

// The length of the valid UTF-16 from the start: up to the first lone surrogate.
size_t GetValidPrefixLength(std::u16string_view units)
{
    size_t i = 0;
    while (i < units.size()) {
        // A pair is stepped over as one, so its low half does not count as lone: 0041 D83D DE00
        // DC00 gives 3.
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            i += 2;
        else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i]))
            return i;
        else
            ++i;
    }
    return i;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view units)
{
    std::string sText;
    sText.reserve(units.size());
    while (!units.empty()) {
        const size_t nValid = GetValidPrefixLength(units);
        // utf16to8 throws on a lone surrogate, so it gets only the valid prefix.
        utf8::utf16to8(units.begin(), units.begin() + nValid, std::back_inserter(sText));
        if (nValid == units.size())
            break;
        utf8::append(REPLACEMENT_CHARACTER, std::back_inserter(sText));
        // Drops the replaced unit too, so each round shortens the view and the loop ends.
        units.remove_prefix(nValid + 1);
    }
    return sText;
}

}  // namespace Ledgerkite
