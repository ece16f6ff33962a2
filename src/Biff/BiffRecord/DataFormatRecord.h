#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// DATAFORMAT, a chart record: which series or data point the formatting that follows belongs to.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class DataFormatRecord : public BiffRecord {
public:
    DataFormatRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
