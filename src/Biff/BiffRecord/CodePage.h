#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// CODEPAGE: the workbook's code page, UTF-16.
class CodePage : public BiffRecord {
public:
    static constexpr uint16_t CODE_PAGE_UTF16 = 1200;

    CodePage();
    CodePage(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
