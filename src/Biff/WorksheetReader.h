#pragma once

#include <cstdint>

#include "Biff/CellReader.h"
#include "Biff/FormulaCellReader.h"
#include "Biff/LoadedCells.h"
#include "Biff/PictureReader.h"
#include "Biff/SheetGeometryReader.h"

namespace Ledgerkite {

class BiffRecordList;
class BiffWorkbookGlobals;
class BiffWorksheet;

// Turns the records of a worksheet substream into the worksheet's model
// data: its cells, column widths, row heights and pictures, each record
// handed to the reader of its kind. Records of an embedded chart's
// substream, nested inside, are passed over: a chart's cached series values
// are no cells of the worksheet.
class WorksheetReader {
public:
    WorksheetReader(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals);

    WorksheetReader(const WorksheetReader&) = delete;
    WorksheetReader& operator=(const WorksheetReader&) = delete;

    void ReadRecords(const BiffRecordList& biffRecordList);

private:
    void ReadRecord(const BiffRecordList& biffRecordList, uint32_t nIndex);

    LoadedCells m_cells;
    CellReader m_cellReader;
    FormulaCellReader m_formulaCellReader;
    SheetGeometryReader m_geometryReader;
    PictureReader m_pictureReader;
};

}  // namespace Ledgerkite
