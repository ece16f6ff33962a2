#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// PROTECT: 0, the workbook is not protected.
class Protect : public BiffRecord {
public:
    Protect();
    Protect(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
