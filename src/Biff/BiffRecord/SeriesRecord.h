#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SERIES, a chart record: one data series: the kinds and counts of its values.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class SeriesRecord : public BiffRecord {
public:
    SeriesRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
