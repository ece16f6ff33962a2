#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// CALCCOUNT: the iteration limit of circular calculation.
// Recognised on load and kept in its record list; nothing reads its data.
class CalcCountRecord : public BiffRecord {
public:
    CalcCountRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
