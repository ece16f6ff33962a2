#include "Formula/FormulaText.h"

#include <vector>

#include "model/QuotedText.h"

namespace Ledgerkite {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipDigits(std::string_view sText, size_t nPosition)
{
    while (nPosition < sText.size() && IsDigit(sText[nPosition]))
        ++nPosition;
    return nPosition;
}

// The end of the mantissa ("-12.5") at the start of the text, or 0 when the
// text does not start with one.
size_t GetMantissaEnd(std::string_view sText)
{
    size_t nPosition = (!sText.empty() && sText[0] == '-') ? 1 : 0;
    const size_t nDigitStart = nPosition;
    nPosition = SkipDigits(sText, nPosition);
    if (nPosition == nDigitStart)
        return 0;
    if (nPosition < sText.size() && sText[nPosition] == '.')
        nPosition = SkipDigits(sText, nPosition + 1);
    return nPosition;
}

bool IsExponentMark(char c)
{
    return c == 'e' || c == 'E';
}

// UTF-16 code units of UTF-8 text: one per character, two for a character
// outside the Basic Multilingual Plane (a four-byte sequence).
size_t CountUtf16Units(std::string_view sText)
{
    size_t nUnits = 0;
    for (char c : sText) {
        const unsigned char nByte = static_cast<unsigned char>(c);
        if ((nByte & 0xC0) != 0x80)
            nUnits += nByte >= 0xF0 ? 2 : 1;
    }
    return nUnits;
}

// The code units of a string constant's text between its quotes, where every
// double quote is written twice.
size_t CountStringConstantUnits(std::string_view sInside)
{
    size_t nDoubledQuotes = 0;
    for (char c : sInside) {
        if (c == '"')
            ++nDoubledQuotes;
    }
    return CountUtf16Units(sInside) - nDoubledQuotes / 2;
}

}  // namespace

std::string_view FormulaText::TrimTrailingBlanks(std::string_view sText)
{
    size_t nEnd = sText.size();
    while (nEnd > 0 && IsBlank(sText[nEnd - 1]))
        --nEnd;
    return sText.substr(0, nEnd);
}

std::string_view FormulaText::TrimLeadingBlanks(std::string_view sText)
{
    size_t nStart = 0;
    while (nStart < sText.size() && IsBlank(sText[nStart]))
        ++nStart;
    return sText.substr(nStart);
}

bool FormulaText::IsWithinLimits(std::string_view sText)
{
    // Commas met so far at each open nesting level; the text itself is level 0.
    std::vector<size_t> commaCounts(1, 0);
    for (size_t i = 0; i < sText.size(); ++i) {
        const char c = sText[i];
        if (c == '"' || c == '\'') {
            const size_t nEnd = QuotedText::FindEnd(sText, i);
            if (nEnd == std::string_view::npos)
                return true;  // an open quote makes the rest one unreadable operand
            if (c == '"' &&
                CountStringConstantUnits(sText.substr(i + 1, nEnd - i - 2)) > MAX_STRING_CONSTANT_UNITS)
                return false;
            i = nEnd - 1;
        } else if (c == '(') {
            if (commaCounts.size() > MAX_DEPTH)
                return false;
            commaCounts.push_back(0);
        } else if (c == ')') {
            if (commaCounts.size() > 1)
                commaCounts.pop_back();
        } else if (c == ',') {
            if (++commaCounts.back() >= MAX_ARGUMENTS)
                return false;
        }
    }
    return true;
}

size_t FormulaText::GetOperatorLength(std::string_view sText, size_t nPosition)
{
    const char c = sText[nPosition];
    const char cNext = nPosition + 1 < sText.size() ? sText[nPosition + 1] : '\0';
    if ((c == '<' && (cNext == '>' || cNext == '=')) || (c == '>' && cNext == '='))
        return 2;
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '&':
    case '<':
    case '>':
    case '=':
        return 1;
    default:
        return 0;
    }
}

bool FormulaText::IsNumberConstant(std::string_view sText)
{
    size_t nPosition = GetMantissaEnd(sText);
    if (nPosition == 0)
        return false;
    if (nPosition < sText.size() && IsExponentMark(sText[nPosition])) {
        ++nPosition;
        if (nPosition < sText.size() && (sText[nPosition] == '+' || sText[nPosition] == '-'))
            ++nPosition;
        const size_t nDigitStart = nPosition;
        nPosition = SkipDigits(sText, nPosition);
        if (nPosition == nDigitStart)
            return false;
    }
    return nPosition == sText.size();
}

bool FormulaText::EndsInExponentMark(std::string_view sText)
{
    const size_t nMantissaEnd = GetMantissaEnd(sText);
    return nMantissaEnd != 0 && nMantissaEnd + 1 == sText.size() && IsExponentMark(sText[nMantissaEnd]);
}

}  // namespace Ledgerkite
