#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// END, a chart record: closes a group of chart records.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class EndRecord : public BiffRecord {
public:
    EndRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
