/*
 * Keeps one vector of entries per row, sorted by column, and finds a cell by indexing the row and
 * then binary searching it. Every edit must keep that order with no column twice in a row, because
 * lookups and column shifts start from LowerBound. m_nNumCell is adjusted wherever entries are
 * added or taken out. Rows may be empty, even at the end, which iteration and FindLastRow allow
 * for.
 */
#include "model/CellTable.h"

#include <algorithm>

#include "model/ReportAssertFailure.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

namespace {

// Entries are packed, so their cell pointer may be misaligned: it is copied
// out by value, never bound to a reference (as push_back would bind it).
Cell* CellOf(const CellTable::Entry& entry)
{
    return entry.pCell;
}

// The first entry of the row at or after the column, for const and mutable rows.
template <typename RowType>
auto LowerBound(RowType& row, uint16_t nColumn) -> decltype(row.begin())
{
    return std::lower_bound(row.begin(), row.end(), nColumn,
                            [](const CellTable::Entry& entry, uint16_t n) { return entry.nColumn < n; });
}

}  // namespace

CellTable::ConstIterator::ConstIterator(const std::vector<Row>& rowVector, size_t nRow, size_t nEntry)
    : m_pRowVector(&rowVector), m_nRow(nRow), m_nEntry(nEntry)
{
    // begin() passes entry 0 of row 0 even when that row is empty or absent, so construction must
    // already move on to a real entry.
    SkipEmptyRows();
}

CellTable::Item CellTable::ConstIterator::operator*() const
{
    const Entry& entry = (*m_pRowVector)[m_nRow][m_nEntry];
    return Item{Coordinate(entry.nColumn, static_cast<uint16_t>(m_nRow), true, true), entry.pCell};
}

CellTable::ConstIterator& CellTable::ConstIterator::operator++()
{
    ++m_nEntry;
    SkipEmptyRows();
    return *this;
}

void CellTable::ConstIterator::SkipEmptyRows()
{
    // Running out of rows leaves the position at (row count, 0), exactly what end() builds, so a
    // loop's != test stops. With row sizes 2, 0, 1, stepping on from (0, 1) gives (0, 2), then (1,
    // 0), then (2, 0).
    while (m_nRow < m_pRowVector->size() && m_nEntry >= (*m_pRowVector)[m_nRow].size()) {
        ++m_nRow;
        m_nEntry = 0;
    }
}

CellTable::ConstIterator CellTable::begin() const
{
    return ConstIterator(m_rowVector, 0, 0);
}

CellTable::ConstIterator CellTable::end() const
{
    return ConstIterator(m_rowVector, m_rowVector.size(), 0);
}

bool CellTable::FindLastRow(uint16_t* pnRow) const
{
    // ReserveRow and column deletion can leave empty rows at the end, so the vector's size alone
    // does not give the last used row.
    for (size_t nRow = m_rowVector.size(); nRow-- > 0;) {
        if (!m_rowVector[nRow].empty()) {
            *pnRow = static_cast<uint16_t>(nRow);
            return true;
        }
    }
    return false;
}

Cell* CellTable::Find(uint16_t nColumn, uint16_t nRow) const
{
    if (nRow >= m_rowVector.size())
        return nullptr;
    const Row& row = m_rowVector[nRow];
    // Cells made in row order always land past a row's last one.
    if (row.empty() || row.back().nColumn < nColumn)
        return nullptr;
    const Row::const_iterator it = LowerBound(row, nColumn);
    return it != row.end() && it->nColumn == nColumn ? it->pCell : nullptr;
}

void CellTable::Add(uint16_t nColumn, uint16_t nRow, Cell* pCell)
{
    if (nRow >= m_rowVector.size())
        m_rowVector.resize(static_cast<size_t>(nRow) + 1);
    Row& row = m_rowVector[nRow];
    if (row.empty() || row.back().nColumn < nColumn) {
        row.push_back(Entry{pCell, nColumn});
    } else {
        const Row::const_iterator it = LowerBound(row, nColumn);
        LK_ASSERT(it == row.end() || it->nColumn != nColumn);
        row.insert(it, Entry{pCell, nColumn});
    }
    ++m_nNumCell;
}

void CellTable::ReserveRow(uint16_t nRow, size_t nNumCell)
{
    if (nRow >= m_rowVector.size())
        m_rowVector.resize(static_cast<size_t>(nRow) + 1);
    m_rowVector[nRow].reserve(std::min<size_t>(nNumCell, Worksheet::NUM_COLUMN));
}

std::vector<Cell*> CellTable::InsertColumn(uint16_t nColumn, uint16_t nLastColumn)
{
    std::vector<Cell*> removedVector;
    for (Row& row : m_rowVector) {
        // Taken out before the shift, which would otherwise carry it past nLastColumn. The row is
        // sorted, so only its back entry can be in that column.
        if (!row.empty() && row.back().nColumn == nLastColumn) {
            removedVector.push_back(CellOf(row.back()));
            row.pop_back();
            --m_nNumCell;
        }
        // Moving the whole tail by one keeps the row sorted: inserting at 3 turns columns 1, 3, 6
        // into 1, 4, 7.
        for (Row::iterator it = LowerBound(row, nColumn); it != row.end(); ++it)
            ++it->nColumn;
    }
    return removedVector;
}

std::vector<Cell*> CellTable::DeleteColumn(uint16_t nColumn)
{
    std::vector<Cell*> removedVector;
    for (Row& row : m_rowVector) {
        Row::iterator it = LowerBound(row, nColumn);
        if (it != row.end() && it->nColumn == nColumn) {
            removedVector.push_back(CellOf(*it));
            // erase returns the entry after the removed one, so the shift below starts there:
            // deleting 5 from columns 2, 5, 7 leaves 2, 6.
            it = row.erase(it);
            --m_nNumCell;
        }
        for (; it != row.end(); ++it)
            --it->nColumn;
    }
    return removedVector;
}

std::vector<Cell*> CellTable::InsertRow(uint16_t nRow, uint16_t nLastRow)
{
    std::vector<Cell*> removedVector;
    if (nRow >= m_rowVector.size())
        return removedVector;
    // A row falls off only when the vector reaches nLastRow; a shorter vector just grows by one.
    // Popping first also leaves nRow a valid insertion point when it equals nLastRow.
    if (m_rowVector.size() > nLastRow) {
        TakeRow(m_rowVector.back(), removedVector);
        m_rowVector.pop_back();
    }
    m_rowVector.insert(m_rowVector.begin() + nRow, Row());
    return removedVector;
}

std::vector<Cell*> CellTable::DeleteRow(uint16_t nRow)
{
    std::vector<Cell*> removedVector;
    if (nRow >= m_rowVector.size())
        return removedVector;
    TakeRow(m_rowVector[nRow], removedVector);
    m_rowVector.erase(m_rowVector.begin() + nRow);
    return removedVector;
}

std::vector<Cell*> CellTable::RemoveAll()
{
    std::vector<Cell*> removedVector;
    for (Row& row : m_rowVector)
        TakeRow(row, removedVector);
    m_rowVector.clear();
    m_rowVector.shrink_to_fit();
    return removedVector;
}

void CellTable::TakeRow(Row& row, std::vector<Cell*>& removedVector)
{
    for (const Entry& entry : row)
        removedVector.push_back(CellOf(entry));
    // The count must drop before clear(), which sets the row's size to 0.
    m_nNumCell -= row.size();
    row.clear();
}

}  // namespace Ledgerkite
