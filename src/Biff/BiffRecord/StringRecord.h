#pragma once

#include <string>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// STRING: the text result of the FORMULA record in front of it, an
// XLUnicodeString and nothing else. The writer puts out no cached results.
class StringRecord : public BiffRecord {
public:
    StringRecord(const BiffRecordHeader& header, Stream* pStream);

    // The text, its characters continued in the CONTINUE records; false after
    // a failed check when the data does not hold it.
    bool ReadText(std::string* psText) const;

private:
    static constexpr uint32_t OFFSET_STRING_TEXT = 0;
};

}  // namespace Ledgerkite
