/*
 * Runs Utf16ToUtf8 over a table of inputs, chiefly surrogates in and out of place, and compares
 * the bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/Utf16Text.h"

using namespace Ledgerkite;

namespace {

// U+FFFD in UTF-8. It has to stay above DECODE_CASES, whose initialisers use it, since globals of
// one file are initialised in order.
const std::string REPLACEMENT = "\xEF\xBF\xBD";

struct DecodeCase {
    const char* szName;
    std::u16string units;
    std::string expected;
};

// A valid pair combines as 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 for D83D DE00. Each unpaired
// surrogate yields one replacement and does not swallow the unit after it.
const DecodeCase DECODE_CASES[] = {
    {"no units", u"", ""},
    {"ASCII and two-byte UTF-8", u"A\u00E9", "A\xC3\xA9"},
    {"a surrogate pair is one character", {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
    {"a high surrogate at the end", {u'a', 0xD83D}, "a" + REPLACEMENT},
    {"a high surrogate before another character", {0xD83D, u'b'}, REPLACEMENT + "b"},
    {"a low surrogate on its own", {u'a', 0xDE00, u'b'}, "a" + REPLACEMENT + "b"},
    {"a pair in reverse order", {0xDE00, 0xD83D}, REPLACEMENT + REPLACEMENT},
    {"two high surrogates, then a low one", {0xD83D, 0xD83D, 0xDE00}, REPLACEMENT + "\xF0\x9F\x98\x80"},
    {"the units next to the surrogate range", {0xD7FF, 0xE000}, "\xED\x9F\xBF\xEE\x80\x80"},
};

}  // namespace

TEST(Utf16Text, LoneSurrogatesBecomeTheReplacementCharacter)
{
    for (const DecodeCase& decodeCase : DECODE_CASES)
        EXPECT_EQ(Utf16ToUtf8(decodeCase.units), decodeCase.expected) << decodeCase.szName;
}
