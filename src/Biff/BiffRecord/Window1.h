#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// WINDOW1: position and size of the workbook window, its scroll bars and tabs.
class Window1 : public BiffRecord {
public:
    Window1();
    Window1(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 18;
};

}  // namespace Ledgerkite
