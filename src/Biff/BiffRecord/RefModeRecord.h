#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// REFMODE: whether formulas are shown in A1 or R1C1 notation.
// Recognised on load and kept in its record list; nothing reads its data.
class RefModeRecord : public BiffRecord {
public:
    RefModeRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
