#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BOOKEXT: the workbook options of later Excel versions, all at their defaults.
class BookExtRecord : public BiffRecord {
public:
    BookExtRecord();
    BookExtRecord(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 22;
};

}  // namespace Ledgerkite
