#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// AXESUSED, a chart record: the number of axis groups.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class AxesUsedRecord : public BiffRecord {
public:
    AxesUsedRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
