#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// DBCELL: stream offsets of the rows of a block, for fast lookup.
// Recognised on load and kept in its record list; nothing reads its data.
class DbCellRecord : public BiffRecord {
public:
    DbCellRecord(const BiffRecordHeader& header, Stream* pStream);
};

}  // namespace Ledgerkite
