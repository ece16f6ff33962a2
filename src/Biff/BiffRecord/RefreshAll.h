#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// REFRESHALL: 0, external data is not refreshed on load.
class RefreshAll : public BiffRecord {
public:
    RefreshAll();
    RefreshAll(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
