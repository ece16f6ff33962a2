#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// CATSERRANGE, a chart record: the scale of a category or series axis.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class CatSerRangeRecord : public BiffRecord {
public:
    CatSerRangeRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
