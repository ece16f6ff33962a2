#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// INTERFACEHDR: the code page of the user interface, UTF-16.
class InterfaceHdr : public BiffRecord {
public:
    static constexpr uint16_t CODE_PAGE_UTF16 = 1200;

    InterfaceHdr();
    InterfaceHdr(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
