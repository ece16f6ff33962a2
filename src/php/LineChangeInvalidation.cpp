/*
 * Decides which borrowed cells and pictures survived a row or column change that has already
 * happened. Cells whose position was never noted are first looked up in the changed cell table,
 * then each cell is sought at or beside its noted position, and pictures are checked against the
 * worksheet's current list. Borrowers that are not found are invalidated. Borrowed pointers may
 * already be dangling here, so they are compared as addresses and never dereferenced.
 */
#include "php/LineChangeInvalidation.h"

#include <algorithm>
#include <new>
#include <vector>

#include "model/CellTable.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"
#include "php/ObjectWrapper.h"
#include "php/PhpClasses.h"

using Ledgerkite::CellTable;
using Ledgerkite::Picture;
using Ledgerkite::Worksheet;

namespace QuillmarshPhp {
namespace {
// The class is compared exactly, not through inheritance; ReturnChildObject creates its objects
// with these very class entries.
bool IsBorrowedFrom(const ObjectWrapper& borrower, const Worksheet& worksheet,
                    const zend_class_entry* pClassEntry)
{
    return borrower.borrow.pWorksheet == &worksheet && borrower.engineObject.ce == pClassEntry;
}

// The vector has to be sorted by address, as both callers make sure, or the binary search gives
// wrong answers.
bool Contains(const std::vector<const void*>& sortedVector, const void* pValue)
{
    return std::binary_search(sortedVector.begin(), sortedVector.end(), pValue);
}

// Cells taken by A1 text have no known position yet: one walk over the table finds them.
void LocateCellsOfUnknownPosition(BorrowRegistry& registry, const Worksheet& worksheet)
{
    std::vector<const void*> unknownVector;
    registry.ForEach([&](const ObjectWrapper& borrower) {
        if (IsBorrowedFrom(borrower, worksheet, g_pCellClassEntry) && !borrower.borrow.bPositionKnown)
            unknownVector.push_back(borrower.native);
    });
    // Skips the walk over the whole table when every borrowed cell already has a position.
    if (unknownVector.empty())
        return;
    std::sort(unknownVector.begin(), unknownVector.end());
    std::vector<CellTable::Item> foundVector;
    for (const CellTable::Item& item : worksheet.GetImplementation()->GetCellTable())
        if (Contains(unknownVector, item.pCell))
            foundVector.push_back(item);
    // lower_bound compares an item with a bare pointer, while sort compares two items, hence two
    // comparators with the same order.
    auto byCell = [](const CellTable::Item& item, const void* pCell) { return item.pCell < pCell; };
    std::sort(
        foundVector.begin(), foundVector.end(),
        [](const CellTable::Item& left, const CellTable::Item& right) { return left.pCell < right.pCell; });
    registry.ForEach([&](ObjectWrapper& borrower) {
        if (!IsBorrowedFrom(borrower, worksheet, g_pCellClassEntry) || borrower.borrow.bPositionKnown)
            return;
        auto found = std::lower_bound(foundVector.begin(), foundVector.end(), borrower.native, byCell);
        // lower_bound returns the first item not below the pointer, which may be another cell. A
        // cell missing from the table keeps its unknown position, and FollowCell then reports it
        // as gone.
        if (found == foundVector.end() || found->pCell != borrower.native)
            return;
        // The table was read after the change, so this is already the new position and FollowCell
        // matches it at its first offset.
        borrower.borrow.nColumn = found->coordinate.nX;
        borrower.borrow.nRow = found->coordinate.nY;
        borrower.borrow.bPositionKnown = 1;
    });
}

// A change of one line moves a surviving cell by one line at most, so it is found where
// it was or next to it; a cell found nowhere there is gone.
bool FollowCell(const CellTable& cellTable, ObjectWrapper& borrower)
{
    // Pairs of column and row steps. For a cell noted at column 3, row 5, with a row inserted
    // above it, the lookups at (3,5), (4,5) and (2,5) miss, (3,6) matches, and row 6 is noted.
    static const int OFFSETS[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    BorrowLink& link = borrower.borrow;
    if (!link.bPositionKnown)
        return false;
    for (const auto& offset : OFFSETS) {
        // At column or row 0 the step of -1 wraps to 65535; the address comparison still decides
        // whether the cell there is the borrowed one.
        uint16_t nColumn = static_cast<uint16_t>(link.nColumn + offset[0]);
        uint16_t nRow = static_cast<uint16_t>(link.nRow + offset[1]);
        if (cellTable.Find(nColumn, nRow) == borrower.native) {
            link.nColumn = nColumn;
            link.nRow = nRow;
            return true;
        }
    }
    return false;
}

std::vector<const void*> SortedPictures(const Worksheet& worksheet)
{
    const std::vector<Picture*>& pictureVector = worksheet.GetImplementation()->GetPictureVector();
    std::vector<const void*> sortedVector(pictureVector.begin(), pictureVector.end());
    std::sort(sortedVector.begin(), sortedVector.end());
    return sortedVector;
}
}  // namespace

void InvalidateCellsAndPicturesDeletedByLineChange(BorrowRegistry& registry, const Worksheet& worksheet)
{
    try {
        LocateCellsOfUnknownPosition(registry, worksheet);
        const CellTable& cellTable = worksheet.GetImplementation()->GetCellTable();
        // The picture list is copied and sorted only if some picture of this worksheet is
        // borrowed.
        bool bPictureBorrowed = false;
        registry.ForEach([&](const ObjectWrapper& borrower) {
            bPictureBorrowed = bPictureBorrowed || IsBorrowedFrom(borrower, worksheet, g_pPictureClassEntry);
        });
        const std::vector<const void*> pictureVector =
            bPictureBorrowed ? SortedPictures(worksheet) : std::vector<const void*>();
        // The condition also updates the noted positions of surviving cells through FollowCell.
        // The vectors are complete by now, so running out of memory while building them happens
        // before any borrower is judged.
        registry.InvalidateIf([&](ObjectWrapper& borrower) {
            if (IsBorrowedFrom(borrower, worksheet, g_pCellClassEntry))
                return !FollowCell(cellTable, borrower);
            if (IsBorrowedFrom(borrower, worksheet, g_pPictureClassEntry))
                return !Contains(pictureVector, borrower.native);
            return false;
        });
    } catch (const std::bad_alloc&) {
        // Without room to tell the survivors apart, none of them may stay.
        registry.InvalidateIf([&](const ObjectWrapper& borrower) {
            return IsBorrowedFrom(borrower, worksheet, g_pCellClassEntry) ||
                   IsBorrowedFrom(borrower, worksheet, g_pPictureClassEntry);
        });
        // The caller still learns of the failure, but no cell or picture of the worksheet keeps a
        // doubtful pointer.
        throw;
    }
}
}  // namespace QuillmarshPhp
