#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// INTERFACEEND: closes the interface block; no data.
class InterfaceEnd : public BiffRecord {
public:
    InterfaceEnd();
    InterfaceEnd(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 0;
};

}  // namespace Ledgerkite
