#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// DSF: 0, no second stream of the older BIFF5 format.
class DSF : public BiffRecord {
public:
    DSF();
    DSF(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
