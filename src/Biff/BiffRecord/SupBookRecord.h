#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SUPBOOK naming this workbook itself: the book that 3-D references point into.
class SupBookRecord : public BiffRecord {
public:
    explicit SupBookRecord(uint16_t nNumWorksheet);
    SupBookRecord(const BiffRecordHeader& header, Stream* pStream);

    // True when the record stands for this workbook itself; false for another
    // workbook, an add-in or DDE/OLE source, and for a record too short to say.
    bool IsInternal() const;

private:
    static constexpr uint32_t DATA_SIZE = 4;
};

}  // namespace Ledgerkite
