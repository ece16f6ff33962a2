#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// STYLE: a named cell style of the workbook.
// Recognised on load and kept in its record list; nothing reads its data.
class StyleRecord : public BiffRecord {
public:
    StyleRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
