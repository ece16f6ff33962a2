#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Biff/RecordDestroyer.h"
#include "Biff/SheetAnchorGeometry.h"
#include "model/CellTable.h"

namespace Ledgerkite {

class BiffRecord;
class BiffRecordList;
class BiffWorksheet;
class OfficeArtDgContainerRecord;
class OfficeArtSpContainerRecord;
class Picture;
class WorkbookGlobals;
class WorksheetImplementation;

// Turns one worksheet of the model into its substream, BOF to EOF, appended
// to a record list. Writing the cells and pictures fills the workbook's
// per-save tables (shared strings, pictures, worksheet ranges), which the
// globals substream written after every worksheet then stores.
class WorksheetWriter {
public:
    WorksheetWriter(const BiffWorksheet* pWorksheet, WorkbookGlobals* pGlobals, BiffRecordList* pList);

    void Write();

    // The geometry of the worksheet's lines as the saved file will hold them,
    // against which its pictures' anchors are computed.
    static SheetAnchorGeometry MakeAnchorGeometry(const WorksheetImplementation& worksheet);

private:
    typedef std::vector<OwnedRecord<BiffRecord>> RecordVector;

    void WriteBof();
    void WriteDefaultColumnWidth();
    void WriteColumnWidths();
    void WriteDimensions();
    void WriteRowsAndCells();
    void WriteDrawing();
    void WriteWindow();
    void WriteEof();

    // One block of 32 rows: its ROW records, then its cell records.
    void WriteBlock(uint32_t nFirstRow, CellTable::ConstIterator& cell,
                    std::map<uint16_t, uint16_t>::const_iterator& height);
    // The record of the cell at the iterator, which moves past every cell the
    // record covers (a run of empty cells is one record).
    // Records made in the memory of the list they are to join.
    OwnedRecord<BiffRecord> MakeCellRecord(CellTable::ConstIterator& cell,
                                           const CellTable::ConstIterator& end) const;
    OwnedRecord<BiffRecord> MakeFormulaRecord(const CellTable::Item& item, uint16_t nXfIndex) const;
    OfficeArtSpContainerRecord* MakePictureShape(const Picture* pPicture, uint32_t nShapeId,
                                                 const SheetAnchorGeometry& geometry) const;

    void AddRecords(RecordVector& records);

    const BiffWorksheet* m_pWorksheet;
    const WorksheetImplementation& m_worksheet;
    WorkbookGlobals* m_pGlobals;
    BiffRecordList* m_pList;
};

}  // namespace Ledgerkite
