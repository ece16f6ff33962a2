/*
 * Fills a CellTable out of order and checks lookup, count and iteration, which runs by row and
 * then by column, however many cells each row was reserved for.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/CellTable.h"

using namespace Ledgerkite;

namespace {

// The table only stores the pointers: distinct addresses stand in for cells.
Cell* FakeCell(size_t n)
{
    // Only the addresses matter and nothing reads through them, so n merely has to stay below
    // 1024.
    static char aCells[1024];
    return reinterpret_cast<Cell*>(&aCells[n]);
}

std::vector<std::pair<int, int>> Positions(const CellTable& cellTable)
{
    std::vector<std::pair<int, int>> positions;
    for (const CellTable::Item& item : cellTable)
        positions.push_back({item.coordinate.nX, item.coordinate.nY});
    return positions;
}

}  // namespace

TEST(CellTable, CellsAddedInAnyOrderToReservedRowsAreFoundAndWalkedInKeyOrder)
{
    CellTable cellTable;
    // Row 1 reserved for more than it gets, row 4 for fewer, row 2 for none at all.
    cellTable.ReserveRow(1, 5);
    cellTable.ReserveRow(2, 3);
    cellTable.ReserveRow(4, 1);
    // More than the 256 columns a row can have, and the row gets a single cell. Row 0 gets one
    // with no reservation at all.
    cellTable.ReserveRow(6, 100000);
    const std::pair<uint16_t, uint16_t> positions[] = {{3, 1}, {7, 1}, {5, 1}, {0, 1}, {255, 4},
                                                       {2, 4}, {9, 4}, {4, 0}, {1, 6}};
    size_t n = 0;
    for (const auto& position : positions)
        cellTable.Add(position.first, position.second, FakeCell(n++));
    // Restarting the count pairs each position with the address it was added under.
    n = 0;
    for (const auto& position : positions)
        EXPECT_EQ(cellTable.Find(position.first, position.second), FakeCell(n++));
    // Misses of four kinds: a gap between cells, a gap before the row's last cell, a row reserved
    // but left empty, and a row never mentioned.
    EXPECT_EQ(cellTable.Find(4, 1), nullptr);
    EXPECT_EQ(cellTable.Find(8, 1), nullptr);
    EXPECT_EQ(cellTable.Find(0, 2), nullptr);
    EXPECT_EQ(cellTable.Find(0, 7), nullptr);
    EXPECT_EQ(cellTable.GetNumCell(), 9u);
    EXPECT_EQ(Positions(cellTable),
              (std::vector<std::pair<int, int>>{
                  {4, 0}, {0, 1}, {3, 1}, {5, 1}, {7, 1}, {2, 4}, {9, 4}, {255, 4}, {1, 6}}));
    EXPECT_EQ(cellTable.RemoveAll().size(), 9u);
}
