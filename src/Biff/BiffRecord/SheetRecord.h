#pragma once

#include <cstdint>
#include <string>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BOUNDSHEET: a sheet's name, its kind and the stream position of its BOF record.
class SheetRecord : public BiffRecord {
public:
    // dt of a worksheet (or dialog sheet); macro sheets, chart sheets and VBA
    // modules have others.
    static constexpr uint8_t SHEET_TYPE_WORKSHEET = 0x00;

    // Names of ASCII characters are stored with 8-bit characters, any other
    // name with 16-bit ones, so every name reads back as it was written. A name
    // of more than 255 UTF-16 code units fails a check.
    explicit SheetRecord(std::string sName);
    // A record too short for its name fails a check.
    SheetRecord(const BiffRecordHeader& header, Stream* pStream);

    void SetStreamPosition(uint32_t nStreamPosition);
    // lbPlyPos: where the sheet's BOF record header lies in the stream.
    uint32_t GetStreamPosition() const;
    uint8_t GetSheetType() const;
    std::string GetName() const;

private:
    static constexpr uint32_t OFFSET_LB_PLY_POS = 0;
    static constexpr uint32_t OFFSET_DT = 5;
    static constexpr uint32_t OFFSET_NAME = 6;
};

}  // namespace Ledgerkite
