#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ledgerkite {

class WorksheetImplementation;

// The worksheet-range text of qualified references (Sheet2!A1,
// 'My Sheet'!A1, Sheet1:Sheet3!B2:C4), by the current names of the worksheets
// of the context's workbook. The context is the worksheet holding the formula.

// "first" or "first:last". Quoted with "'" (every "'" in a name doubled) when a
// name holds anything but letters, digits, "_" and ".", starts with a digit or
// could be read as a cell reference. An index past the workbook's worksheets
// gives "#REF", which no worksheet name can match.
std::string SheetRangeToString(WorksheetImplementation* pContext, uint16_t nFirstWorksheet,
                               uint16_t nLastWorksheet);

// Reads a worksheet range back to indexes; names are matched exactly, case
// included. Without quotes a name may hold only letters, digits, "_" and ".".
// False, the out-values meaningless, when a name matches no worksheet.
bool ParseSheetRange(WorksheetImplementation* pContext, std::string_view sText, uint16_t* pFirstWorksheet,
                     uint16_t* pLastWorksheet);

// Reads the worksheet range of a qualified reference, up to its "!" (past the
// closing quote of a quoted range), and gives the text after the "!" in
// *pReference; false when there is no "!" or the range does not read.
bool ParseQualifiedReference(WorksheetImplementation* pContext, std::string_view sText,
                             uint16_t* pFirstWorksheet, uint16_t* pLastWorksheet, std::string* pReference);

}  // namespace Ledgerkite
