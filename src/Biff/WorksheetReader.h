#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/ByteView.h"

namespace Ledgerkite {

class BiffRecord;
class BiffRecordList;
class BiffWorkbookGlobals;
class BiffWorksheet;
class Cell;
class FormulaRecord;
class MsoDrawingRecord;
class ObjRecord;
class Picture;
class SheetAnchorGeometry;
struct SheetAnchor;

// Turns the records of a worksheet substream into the worksheet's model
// data: its cells, column widths, row heights and pictures. Records of
// an embedded chart's substream, nested inside, are passed over: a chart's
// cached series values are no cells of the worksheet.
class WorksheetReader {
public:
    WorksheetReader(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals);
    ~WorksheetReader();

    WorksheetReader(const WorksheetReader&) = delete;
    WorksheetReader& operator=(const WorksheetReader&) = delete;

    void ReadRecords(const BiffRecordList& biffRecordList);

private:
    void ReserveRows(const BiffRecordList& biffRecordList);
    void ReadRecord(const BiffRecordList& biffRecordList, uint32_t nIndex);
    void ReadFormula(const FormulaRecord* pFormulaRecord);
    void ReadCachedResult(Cell* pCell, const FormulaRecord* pFormulaRecord);
    bool ReferencesOtherWorkbook(ByteView rgce) const;
    void ReadLabelSst(const BiffRecord* pBiffRecord);
    void ReadLabel(const BiffRecord* pBiffRecord);
    void ReadStringResult(const BiffRecord* pBiffRecord);
    void ReadMulRk(const BiffRecord* pBiffRecord);
    void ReadMulBlank(const BiffRecord* pBiffRecord);
    void ReadColInfo(const BiffRecord* pBiffRecord);
    void ReadRow(const BiffRecord* pBiffRecord);
    void ReadObj(const ObjRecord* pObjRecord, BiffRecord* pPreviousRecord);
    void ReadPicture(MsoDrawingRecord* pMsoDrawingRecord, const SheetAnchor& anchor);
    void PlacePicture(Picture* pPicture, const SheetAnchor& anchor);

    // NULL for a column past the worksheet's last.
    Cell* GetCell(uint32_t nColumn, uint16_t nRow) const;
    void SetStyle(Cell* pCell, uint16_t nXfIndex) const;
    // Text a cell takes from the file, counted against the load's copy bound.
    void SetText(Cell* pCell, const std::string& sText) const;
    void SetColumnWidth(uint16_t nColumn, uint16_t nWidth);
    void SetRowHeight(uint16_t nRow, uint16_t nHeight);

    BiffWorksheet* m_pWorksheet;
    BiffWorkbookGlobals* m_pGlobals;
    // A formula cell whose text result the next STRING record holds.
    Cell* m_pStringResultCell = nullptr;
    // Made at the first picture; kept current by later widths and heights.
    std::unique_ptr<SheetAnchorGeometry> m_pAnchorGeometry;
};

}  // namespace Ledgerkite
