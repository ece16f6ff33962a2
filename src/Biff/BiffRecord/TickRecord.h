#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// TICK, a chart record: the tick marks and labels of an axis.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class TickRecord : public BiffRecord {
public:
    TickRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
