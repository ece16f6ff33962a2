#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// CHARTFORMAT, a chart record: one chart group's properties.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class ChartFormatRecord : public BiffRecord {
public:
    ChartFormatRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
