#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SHTPROPS, a chart record: how the chart shows hidden and empty cells.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class ShtPropsRecord : public BiffRecord {
public:
    ShtPropsRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
