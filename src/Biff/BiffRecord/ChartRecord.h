#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// CHART, a chart record: the chart area's position and size.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class ChartRecord : public BiffRecord {
public:
    ChartRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
