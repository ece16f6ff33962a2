#pragma once

#include <cstdint>
#include <string>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// FORMAT: a number format and its index. Written with 8-bit characters; a read
// FORMAT is kept but never interpreted.
class Format : public BiffRecord {
public:
    // ifmt must lie in a range the file format leaves to custom formats.
    Format(uint16_t ifmt, std::string sText);
    Format(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
