#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// POS, a chart record: the position and size of a chart element.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class PosRecord : public BiffRecord {
public:
    PosRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
