#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// TEXT, a chart record: the placement and look of a chart text.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class TextRecord : public BiffRecord {
public:
    TextRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
