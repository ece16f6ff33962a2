#pragma once

namespace Ledgerkite {
class Worksheet;
}

namespace QuillmarshPhp {
class BorrowRegistry;

// After a row or column insertion or deletion on the worksheet: invalidates the borrowed
// cells and pictures the change deleted (those of the deleted line and those pushed past the
// last one), and notes where the surviving cells moved.
void InvalidateCellsAndPicturesDeletedByLineChange(BorrowRegistry& registry,
                                                   const Ledgerkite::Worksheet& worksheet);
}  // namespace QuillmarshPhp
