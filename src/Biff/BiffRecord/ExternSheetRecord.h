#pragma once

#include <cstdint>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "model/WorksheetRange.h"

namespace Ledgerkite {

// EXTERNSHEET: the worksheet ranges that 3-D references name by position, each
// an XTI of three uint16: iSupBook, itabFirst, itabLast.
class ExternSheetRecord : public BiffRecord {
public:
    static constexpr uint32_t XTI_SIZE = 6;

    explicit ExternSheetRecord(const std::vector<WorksheetRange>* pWorksheetRangeVector);
    // A record whose count promises more XTIs than its data holds fails a check.
    ExternSheetRecord(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetNumXti() const;
    // The fields of XTI nIndex; nIndex must be below GetNumXti.
    uint16_t GetSupBookIndex(uint16_t nIndex) const;
    WorksheetRange GetWorksheetRange(uint16_t nIndex) const;

private:
    ByteView GetXti(uint16_t nIndex) const;
};

}  // namespace Ledgerkite
