#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BOF: opens every substream; dt names the kind of substream.
class BofRecord : public BiffRecord {
public:
    static constexpr uint16_t BOF_TYPE_WORKBOOK_GLOBALS = 0x0005;
    static constexpr uint16_t BOF_TYPE_WORKSHEET = 0x0010;

    explicit BofRecord(uint16_t nBofType);
    BofRecord(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetBofType() const;

private:
    static constexpr uint32_t DATA_SIZE = 16;
};

}  // namespace Ledgerkite
