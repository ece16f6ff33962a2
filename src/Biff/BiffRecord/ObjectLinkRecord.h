#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// OBJECTLINK, a chart record: the chart element a text is attached to.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class ObjectLinkRecord : public BiffRecord {
public:
    ObjectLinkRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
