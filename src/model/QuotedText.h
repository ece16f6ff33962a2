#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ledgerkite {

// Text wrapped in a quote character with every quote inside written twice: the
// string constants ("a""b") and quoted worksheet names ('Bob''s'!A1) of formulas.
class QuotedText {
public:
    static std::string Quote(std::string_view sText, char cQuote);

    // The position just past the quote that closes the section opening at
    // nOpen (where sText holds the quote character), or npos when none does.
    static size_t FindEnd(std::string_view sText, size_t nOpen);

    // The text of a whole quoted section with its quotes removed and undoubled;
    // false when sSection is not exactly one quoted section.
    static bool Unquote(std::string_view sSection, std::string* pText);
};

}  // namespace Ledgerkite
