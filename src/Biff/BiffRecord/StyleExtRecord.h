#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// STYLEEXT: extended properties of a cell style.
// Recognised on load and kept in its record list; nothing reads its data.
class StyleExtRecord : public BiffRecord {
public:
    StyleExtRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
