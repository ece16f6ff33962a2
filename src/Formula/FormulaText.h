#pragma once

#include <cstddef>
#include <string_view>

namespace Ledgerkite {

// Lexical rules of formula text shared by the parser's routines.
class FormulaText {
public:
    // The most arguments one call takes, and the deepest nesting of
    // parentheses and calls, that the parser reads.
    static constexpr size_t MAX_ARGUMENTS = 255;
    static constexpr size_t MAX_DEPTH = 256;
    // The most UTF-16 code units of a string constant (its count is 8-bit).
    static constexpr size_t MAX_STRING_CONSTANT_UNITS = 255;

    // Blanks are the space and the line feed only.
    static bool IsBlank(char c) { return c == ' ' || c == '\n'; }
    static std::string_view TrimTrailingBlanks(std::string_view sText);
    static std::string_view TrimLeadingBlanks(std::string_view sText);

    // False when the text holds a call of more than MAX_ARGUMENTS arguments,
    // nesting deeper than MAX_DEPTH or a string constant longer than
    // MAX_STRING_CONSTANT_UNITS: such text is unreadable as a whole.
    static bool IsWithinLimits(std::string_view sText);

    // The length of the operator starting at nPosition (2 for <>, <= and >=,
    // 1 for + - * / ^ & < > =), 0 when none starts there.
    static size_t GetOperatorLength(std::string_view sText, size_t nPosition);

    // A number constant as the printer writes it: an optional "-", digits, an
    // optional "." with digits after it, an optional exponent ("e+06").
    static bool IsNumberConstant(std::string_view sText);
    // True when the text is a number constant cut just after its exponent's
    // "e", so that a following sign belongs to the number ("1e" of "1e+06").
    static bool EndsInExponentMark(std::string_view sText);
};

}  // namespace Ledgerkite
