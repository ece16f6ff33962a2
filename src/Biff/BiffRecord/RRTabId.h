#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// RRTABID: the revision ids of the worksheets, 1 to n in workbook order.
class RRTabId : public BiffRecord {
public:
    explicit RRTabId(uint16_t nNumWorksheet);
    RRTabId(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
