#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// PLOTAREA, a chart record: marks the frame that follows as the plot area's.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class PlotAreaRecord : public BiffRecord {
public:
    PlotAreaRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
