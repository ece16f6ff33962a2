#include "model/WorksheetImplementation.h"

#include <limits>
#include <memory>

#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/Picture.h"

namespace Ledgerkite {

WorksheetImplementation::WorksheetImplementation(Worksheet* pWorksheet, Workbook* pOwner)
    : m_pWorksheet(pWorksheet), m_pOwner(pOwner)
{
}

WorksheetImplementation::~WorksheetImplementation()
{
    std::vector<Cell*> pCellVector;
    m_cellTable.RemoveAll(pCellVector);
    DeleteCells(pCellVector);
    for (Picture* pPicture : m_pPictureVector)
        delete pPicture;
}

bool WorksheetImplementation::AppendPicture(Picture* pPicture)
{
    if (m_pPictureVector.size() >= std::numeric_limits<uint16_t>::max())
        return false;
    m_pPictureVector.push_back(pPicture);
    return true;
}

CellImplementation* WorksheetImplementation::NewCellImplementation(Worksheet* pOwner)
{
    return new CellImplementation(pOwner);
}

void WorksheetImplementation::DeleteCellImplementation(CellImplementation* pImplementation)
{
    delete pImplementation;
}

Cell* WorksheetImplementation::CreateCell(uint16_t nColumn, uint16_t nRow)
{
    std::unique_ptr<Cell> pCell(new Cell(m_pWorksheet));
    m_cellTable.Add(nColumn, nRow, pCell.get());
    return pCell.release();
}

void WorksheetImplementation::DeleteCells(const std::vector<Cell*>& pCellVector)
{
    for (Cell* pCell : pCellVector)
        delete pCell;
}

}  // namespace Ledgerkite
