#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// MMS: two reserved bytes, zero.
class Mms : public BiffRecord {
public:
    Mms();
    Mms(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
