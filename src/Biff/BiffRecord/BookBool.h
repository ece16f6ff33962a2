#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BOOKBOOL: 0, the default workbook options.
class BookBool : public BiffRecord {
public:
    BookBool();
    BookBool(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
