#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// HIDEOBJ: 0, objects are shown.
class HideObj : public BiffRecord {
public:
    HideObj();
    HideObj(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
