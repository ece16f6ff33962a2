#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// MARKERFORMAT, a chart record: the markers of a line or scatter series.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class MarkerFormatRecord : public BiffRecord {
public:
    MarkerFormatRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
