#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// FONTX, a chart record: the font of a chart text.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class FontXRecord : public BiffRecord {
public:
    FontXRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
