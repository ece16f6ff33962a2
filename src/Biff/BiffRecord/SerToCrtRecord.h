#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SERTOCRT, a chart record: the chart group a series belongs to.
// Read into the record list of the worksheet that embeds the chart; charts
// are not interpreted, so nothing reads its data and nothing writes it.
class SerToCrtRecord : public BiffRecord {
public:
    SerToCrtRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
