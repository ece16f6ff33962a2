#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// WSBOOL: worksheet options such as outline symbols and fit to page.
// Recognised on load and kept in its record list; nothing reads its data.
class WsBoolRecord : public BiffRecord {
public:
    WsBoolRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
