#pragma once

#include <string>
#include <string_view>

namespace Ledgerkite {

// The UTF-8 of UTF-16 code units as a file stores them. A surrogate without
// its partner (a high one not followed by a low one, or a low one on its own)
// is no character: it becomes U+FFFD and the rest of the text is kept, so one
// damaged unit does not cost the whole file. Every text decoded from a file's
// UTF-16 goes through here.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace Ledgerkite
