#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// AXISLINE, a chart record: which line of an axis the next LINEFORMAT formats.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class AxisLineRecord : public BiffRecord {
public:
    AxisLineRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
