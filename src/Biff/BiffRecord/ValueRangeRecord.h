#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// VALUERANGE, a chart record: the scale of a value axis.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class ValueRangeRecord : public BiffRecord {
public:
    ValueRangeRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
