#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// AXIS, a chart record: the kind of an axis.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class AxisRecord : public BiffRecord {
public:
    AxisRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
