#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// AXCEXT, a chart record: the date scale of a category axis.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class AxcExtRecord : public BiffRecord {
public:
    AxcExtRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
