#pragma once

namespace Ledgerkite {
class Workbook;
}

namespace TestSupport {

// Gives a new workbook three worksheets, the second with its first row hidden,
// and on the first hidden columns C and D, column F 100 pixels wide, hidden
// rows 2 and 5 (row 5 holding the number 4 in A5) and row 7 30 pixels high.
void AddHiddenLines(Ledgerkite::Workbook& workbook);

}  // namespace TestSupport
