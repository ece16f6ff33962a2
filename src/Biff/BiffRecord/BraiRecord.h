#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BRAI, a chart record: where a series takes its values or names from.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class BraiRecord : public BiffRecord {
public:
    BraiRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
