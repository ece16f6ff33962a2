#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// UNITS, a chart record: chart units (always zero).
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class UnitsRecord : public BiffRecord {
public:
    UnitsRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
