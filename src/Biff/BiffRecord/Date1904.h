#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// DATE1904: 0, dates count from 1900.
class Date1904 : public BiffRecord {
public:
    Date1904();
    Date1904(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
