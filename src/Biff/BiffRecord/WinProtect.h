#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// WINPROTECT: 0, the workbook windows are not protected.
class WinProtect : public BiffRecord {
public:
    WinProtect();
    WinProtect(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
