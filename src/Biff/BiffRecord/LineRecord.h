#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// LINE, a chart record: a chart group drawn as lines.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class LineRecord : public BiffRecord {
public:
    LineRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
