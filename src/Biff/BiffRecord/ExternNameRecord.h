#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// EXTERNNAME: a name defined in another workbook or an add-in.
// Recognised on load and kept in its record list; nothing reads its data.
class ExternNameRecord : public BiffRecord {
public:
    ExternNameRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
