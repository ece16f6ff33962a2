#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SUPBOOK naming this workbook itself: the book that 3-D references point into.
class SupBookRecord : public BiffRecord {
public:
    explicit SupBookRecord(uint16_t nNumWorksheet);
    SupBookRecord(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 4;
};

}  // namespace Ledgerkite
