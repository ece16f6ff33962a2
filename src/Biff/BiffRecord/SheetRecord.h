#pragma once

#include <cstdint>
#include <string>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BOUNDSHEET: a worksheet's name and the stream position of its BOF record.
class SheetRecord : public BiffRecord {
public:
    // Names of ASCII characters are stored with 8-bit characters, any other
    // name with 16-bit ones, so every name reads back as it was written. A name
    // of more than 255 UTF-16 code units fails a check.
    explicit SheetRecord(std::string sName);
    // A record too short for its name fails a check.
    SheetRecord(const BiffRecordHeader& header, Stream* pStream);

    void SetStreamPosition(uint32_t nStreamPosition);
    std::string GetName() const;

private:
    static constexpr uint32_t OFFSET_NAME = 6;
};

}  // namespace Ledgerkite
