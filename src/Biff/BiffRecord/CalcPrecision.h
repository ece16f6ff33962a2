#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// CALCPRECISION: 1, calculate at full precision.
class CalcPrecision : public BiffRecord {
public:
    CalcPrecision();
    CalcPrecision(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
