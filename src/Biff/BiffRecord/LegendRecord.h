#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// LEGEND, a chart record: the legend's position and layout.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class LegendRecord : public BiffRecord {
public:
    LegendRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
