/*
 * Writes and reads text in which a doubled quote stands for one quote character. FindEnd is the
 * scanner that Unquote relies on to prove that a section is whole.
 */
#include "model/QuotedText.h"

namespace Ledgerkite {

std::string QuotedText::Quote(std::string_view sText, char cQuote)
{
    std::string sQuoted(1, cQuote);
    for (char c : sText) {
        sQuoted += c;
        if (c == cQuote)
            sQuoted += c;
    }
    sQuoted += cQuote;
    return sQuoted;
}

size_t QuotedText::FindEnd(std::string_view sText, size_t nOpen)
{
    const char cQuote = sText[nOpen];
    for (size_t i = nOpen + 1; i < sText.size(); ++i) {
        if (sText[i] != cQuote)
            continue;
        // In "a""b" the quotes at 2 and 3 are a pair and are skipped together; the one at 5 stands
        // alone, so the result is 6.
        if (i + 1 < sText.size() && sText[i + 1] == cQuote)
            ++i;
        else
            return i + 1;
    }
    return std::string_view::npos;
}

bool QuotedText::Unquote(std::string_view sSection, std::string* pText)
{
    if (sSection.empty() || FindEnd(sSection, 0) != sSection.size())
        return false;
    const char cQuote = sSection[0];
    pText->clear();
    for (size_t i = 1; i + 1 < sSection.size(); ++i) {
        *pText += sSection[i];
        if (sSection[i] == cQuote)
            ++i;
    }
    return true;
}

}  // namespace Ledgerkite
