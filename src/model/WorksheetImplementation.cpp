/*
 * Controls the lifetime of a sheet's cells, their implementation objects and its pictures. Cells
 * and implementation objects are constructed in place in pool blocks, so they end with an explicit
 * destructor call followed by Free, never with delete; pictures are ordinary heap objects. During
 * creation one guard returns the block if construction throws, and a second destroys the finished
 * cell if the table cannot take it.
 */
#include "model/WorksheetImplementation.h"

#include <limits>
#include <memory>
#include <new>

#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/Picture.h"

namespace Ledgerkite {

namespace {

// Hands a pool block back unless construction in it succeeded.
class PoolBlock {
public:
    explicit PoolBlock(BlockPool& pool) : m_pool(pool), m_pBlock(pool.Allocate()) { }
    ~PoolBlock()
    {
        if (m_pBlock != nullptr)
            m_pool.Free(m_pBlock);
    }
    PoolBlock(const PoolBlock&) = delete;
    PoolBlock& operator=(const PoolBlock&) = delete;

    void* Get() const { return m_pBlock; }
    void Release() { m_pBlock = nullptr; }

private:
    BlockPool& m_pool;
    void* m_pBlock;
};

// Deletes a pooled cell should entering it in the table fail.
struct CellDeleter {
    void operator()(Cell* pCell) const { pWorksheet->DeleteCell(pCell); }
    WorksheetImplementation* pWorksheet;
};

}  // namespace

WorksheetImplementation::WorksheetImplementation(Worksheet* pWorksheet, Workbook* pOwner)
    : m_cellPool(sizeof(Cell), alignof(Cell)),
      m_cellImplementationPool(sizeof(CellImplementation), alignof(CellImplementation)),
      m_pWorksheet(pWorksheet),
      m_pOwner(pOwner)
{
}

WorksheetImplementation::~WorksheetImplementation()
{
    // Done in the body, while the pools and the table still exist; members are destroyed only
    // afterwards.
    DeleteCells(m_cellTable.RemoveAll());
    for (Picture* pPicture : m_pPictureVector)
        delete pPicture;
}

bool WorksheetImplementation::AppendPicture(Picture* pPicture)
{
    // One more than 65535 would make a uint16 count wrap to 0.
    if (m_pPictureVector.size() >= std::numeric_limits<uint16_t>::max())
        return false;
    m_pPictureVector.push_back(pPicture);
    return true;
}

CellImplementation* WorksheetImplementation::NewCellImplementation(Worksheet* pOwner)
{
    PoolBlock block(m_cellImplementationPool);
    CellImplementation* pImplementation = new (block.Get()) CellImplementation(pOwner);
    block.Release();
    return pImplementation;
}

void WorksheetImplementation::DeleteCellImplementation(CellImplementation* pImplementation)
{
    // The destructor runs first, since the block may be reused once it is freed.
    pImplementation->~CellImplementation();
    m_cellImplementationPool.Free(pImplementation);
}

Cell* WorksheetImplementation::CreateCell(uint16_t nColumn, uint16_t nRow)
{
    PoolBlock block(m_cellPool);
    Cell* pCell = new (block.Get()) Cell(m_pWorksheet);
    // From here the cell's own deleter takes over; keeping both guards would free the block twice
    // if Add threw.
    block.Release();
    std::unique_ptr<Cell, CellDeleter> pOwned(pCell, CellDeleter{this});
    m_cellTable.Add(nColumn, nRow, pCell);
    return pOwned.release();
}

void WorksheetImplementation::DeleteCells(const std::vector<Cell*>& pCellVector)
{
    for (Cell* pCell : pCellVector)
        DeleteCell(pCell);
}

void WorksheetImplementation::DeleteCell(Cell* pCell)
{
    pCell->~Cell();
    m_cellPool.Free(pCell);
}

}  // namespace Ledgerkite
