#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// PROT4REV: 0, the revision log is not protected.
class Prot4Rev : public BiffRecord {
public:
    Prot4Rev();
    Prot4Rev(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
