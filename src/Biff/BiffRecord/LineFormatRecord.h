#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// LINEFORMAT, a chart record: the colour, pattern and weight of a line.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class LineFormatRecord : public BiffRecord {
public:
    LineFormatRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
