#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BEGIN, a chart record: opens a group of chart records.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class BeginRecord : public BiffRecord {
public:
    BeginRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
