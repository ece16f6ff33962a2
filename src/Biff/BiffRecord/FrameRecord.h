#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// FRAME, a chart record: the border and fill of a chart element.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class FrameRecord : public BiffRecord {
public:
    FrameRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
