#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// AXISPARENT, a chart record: the primary or secondary axis group.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class AxisParentRecord : public BiffRecord {
public:
    AxisParentRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
