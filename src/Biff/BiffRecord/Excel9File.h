#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// EXCEL9FILE: marks a file written for Excel 2000 and later; no data.
class Excel9File : public BiffRecord {
public:
    Excel9File();
    Excel9File(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 0;
};

}  // namespace Ledgerkite
