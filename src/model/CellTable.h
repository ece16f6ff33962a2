#pragma once

#include <cstdint>
#include <vector>

#include "model/Coordinate.h"

namespace Ledgerkite {

class Cell;

// The cells of a worksheet by position, in key order (row, then column). Each
// row is a vector sorted by column, and rows are found by index, so a lookup
// costs one index and a search in at most 256 entries, and inserting or
// deleting a row moves row vectors instead of rekeying every cell behind it.
// The table stores cells but does not own them: the operations that push
// cells off the sheet hand them back to the caller to delete.
class CellTable {
public:
    // Packed: a million cells' entries take 10 bytes each, not 16 with the
    // padding after the column.
#pragma pack(push, 2)
    struct Entry {
        Cell* pCell;
        uint16_t nColumn;
    };
#pragma pack(pop)
    static_assert(sizeof(Entry) == 10, "a cell's entry takes 10 bytes");
    typedef std::vector<Entry> Row;

    struct Item {
        Coordinate coordinate;
        Cell* pCell;
    };

    // Walks the cells in key order.
    class ConstIterator {
    public:
        ConstIterator(const std::vector<Row>& rowVector, size_t nRow, size_t nEntry);
        Item operator*() const;
        ConstIterator& operator++();
        bool operator!=(const ConstIterator& other) const
        {
            return m_nRow != other.m_nRow || m_nEntry != other.m_nEntry;
        }

    private:
        void SkipEmptyRows();

        const std::vector<Row>* m_pRowVector;
        size_t m_nRow;
        size_t m_nEntry;
    };

    ConstIterator begin() const;
    ConstIterator end() const;

    size_t GetNumCell() const
    {
        return m_nNumCell;
    }

    // The highest row holding a cell; false when the table is empty.
    bool FindLastRow(uint16_t* pnRow) const;

    // NULL when no cell is stored at the position.
    Cell* Find(uint16_t nColumn, uint16_t nRow) const;
    // The position must be free.
    void Add(uint16_t nColumn, uint16_t nRow, Cell* pCell);
    // Room for nNumCell cells in the row (at most a row's columns), so a
    // reader that knows how many cells come fills it without regrowing it
    // and leaves no spare capacity behind.
    void ReserveRow(uint16_t nRow, size_t nNumCell);

    // Each moves every cell after the line (at or after it, for an
    // insertion) by one and returns the cells that fall off: those of the
    // last column or row on insertion, those of the deleted line on deletion.
    std::vector<Cell*> InsertColumn(uint16_t nColumn, uint16_t nLastColumn);
    std::vector<Cell*> DeleteColumn(uint16_t nColumn);
    std::vector<Cell*> InsertRow(uint16_t nRow, uint16_t nLastRow);
    std::vector<Cell*> DeleteRow(uint16_t nRow);

    // Empties the table, handing back every cell in key order.
    std::vector<Cell*> RemoveAll();

private:
    void TakeRow(Row& row, std::vector<Cell*>& removedVector);

    std::vector<Row> m_rowVector;
    size_t m_nNumCell = 0;
};

}  // namespace Ledgerkite
