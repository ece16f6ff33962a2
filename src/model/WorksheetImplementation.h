#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/BlockPool.h"
#include "model/CellTable.h"

namespace Ledgerkite {

class Cell;
class CellImplementation;
class Picture;
class Workbook;
class Worksheet;

// The fields of a Worksheet, and what the file layer and the formulas need of
// it: the owner workbook, the cells in key order, the stored widths and
// heights in line order, and appending a picture it built itself.
class WorksheetImplementation {
public:
    WorksheetImplementation(Worksheet* pWorksheet, Workbook* pOwner);
    // Deletes every cell in key order, then every picture in order.
    ~WorksheetImplementation();
    WorksheetImplementation(const WorksheetImplementation&) = delete;
    WorksheetImplementation& operator=(const WorksheetImplementation&) = delete;

    Workbook* GetWorkbook() const { return m_pOwner; }

    const CellTable& GetCellTable() const { return m_cellTable; }
    const std::map<uint16_t, uint16_t>& GetColumnWidthMap() const { return m_columnWidthMap; }
    const std::map<uint16_t, uint16_t>& GetRowHeightMap() const { return m_rowHeightMap; }
    const std::vector<Picture*>& GetPictureVector() const { return m_pPictureVector; }

    // Takes ownership; false (the caller keeps the picture) when the
    // worksheet already holds the most pictures a uint16 count allows.
    bool AppendPicture(Picture* pPicture);

    // Cells and their implementation objects live in the worksheet's pools;
    // these make and destroy the implementation objects for Cell.
    CellImplementation* NewCellImplementation(Worksheet* pOwner);
    void DeleteCellImplementation(CellImplementation* pImplementation);

    // Creates and deletes the cells of the table.
    Cell* CreateCell(uint16_t nColumn, uint16_t nRow);
    void DeleteCells(const std::vector<Cell*>& pCellVector);
    void DeleteCell(Cell* pCell);

    // Before the cells, so they outlive every cell the destructor deletes.
    BlockPool m_cellPool;
    BlockPool m_cellImplementationPool;

    Worksheet* const m_pWorksheet;
    Workbook* const m_pOwner;
    std::string m_sName;
    CellTable m_cellTable;
    std::map<uint16_t, uint16_t> m_columnWidthMap;
    std::map<uint16_t, uint16_t> m_rowHeightMap;
    std::vector<Picture*> m_pPictureVector;
};

}  // namespace Ledgerkite
