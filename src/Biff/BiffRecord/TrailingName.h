#pragma once

#include <cstdint>
#include <string>

namespace Ledgerkite {

class BiffRecord;

// The name that FONT and BOUNDSHEET records end with: a ShortXLUnicodeString
// from a fixed offset to the end of the record's data.
class TrailingName {
public:
    // For a reader: the data must hold the count and flags at nOffset and the
    // characters they promise; each fails a check otherwise.
    static void Check(const BiffRecord& record, uint32_t nOffset);
    // The name as UTF-8; one reaching past the data fails a check.
    static std::string Read(const BiffRecord& record, uint32_t nOffset);
    // For a writer whose data was sized with GetShortXLUnicodeStringSize (16-bit
    // characters) or GetAsciiShortXLUnicodeStringSize (8-bit ones, for ASCII names).
    static void Write(const std::string& sName, BiffRecord& record, uint32_t nOffset);
    static void WriteAscii(const std::string& sAsciiName, BiffRecord& record, uint32_t nOffset);
};

}  // namespace Ledgerkite
