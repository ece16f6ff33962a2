#pragma once

#include <cstdint>
#include <string>

namespace Ledgerkite {

// What a BOUNDSHEET record of a loaded file says of one sheet.
struct BoundSheet {
    // lbPlyPos: the stream position of the sheet's BOF record header.
    uint32_t nStreamPosition;
    // dt: SheetRecord::SHEET_TYPE_WORKSHEET for a worksheet.
    uint8_t nSheetType;
    std::string sName;
};

}  // namespace Ledgerkite
