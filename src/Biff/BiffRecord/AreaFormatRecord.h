#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// AREAFORMAT, a chart record: the fill of an area.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class AreaFormatRecord : public BiffRecord {
public:
    AreaFormatRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
