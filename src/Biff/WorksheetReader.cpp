/*
 * Walks the record list once, in file order, and dispatches each of the worksheet's own records by
 * type. ReadRecords decides which records count and ReadRecord picks the reader. The cell readers
 * share one LoadedCells, and the picture reader works with the geometry reader. Order matters,
 * since a formula's text result and a picture's shape each lie in a different record from the one
 * they belong to.
 */
#include "Biff/WorksheetReader.h"

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/CellRecord.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/ObjRecord.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/StringRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/SubstreamWalk.h"

namespace Ledgerkite {

// Members are built in the order the class declares them, not the order of this list. m_cells and
// m_geometryReader must therefore stay declared ahead of the readers that take their addresses.
WorksheetReader::WorksheetReader(BiffWorksheet* pWorksheet, BiffWorkbookGlobals* pGlobals)
    : m_cells(pWorksheet, pGlobals),
      m_cellReader(&m_cells, pGlobals),
      m_formulaCellReader(&m_cells, pWorksheet, pGlobals),
      m_geometryReader(pWorksheet),
      m_pictureReader(pWorksheet, pGlobals, &m_geometryReader)
{
}

void WorksheetReader::ReadRecords(const BiffRecordList& biffRecordList)
{
    m_cells.ReserveRows(biffRecordList);
    // An embedded chart's records are no records of the worksheet.
    SubstreamWalk walk;
    for (uint32_t i = 0; i < biffRecordList.GetNumRecord(); ++i) {
        // The walk is told of every record, nested ones too, before it is asked about this one;
        // stepping only on own records would hide the EOF that ends an embedded chart.
        walk.Step(biffRecordList.GetRecordByIndex(i)->GetType());
        if (walk.IsOwnRecord())
            ReadRecord(biffRecordList, i);
    }
}

void WorksheetReader::ReadRecord(const BiffRecordList& biffRecordList, uint32_t nIndex)
{
    BiffRecord* pBiffRecord = biffRecordList.GetRecordByIndex(nIndex);
    const uint16_t nType = pBiffRecord->GetType();
    // A STRING record carries the text result of a formula before it, so the next cell record ends
    // the wait for one. This comes before the switch, so that it closes the earlier formula's wait
    // and not one that ReadFormula is about to begin.
    if (LoadedCells::IsCellRecord(nType))
        m_formulaCellReader.EndStringResult();
    // The casts are not checked at run time: each case must name the class that records of its
    // type are created as.
    switch (nType) {
    case BiffRecord::TYPE_FORMULA:
        m_formulaCellReader.ReadFormula(*static_cast<const FormulaRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_STRING:
        m_formulaCellReader.ReadStringResult(*static_cast<const StringRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_LABELSST:
        m_cellReader.ReadLabelSst(*static_cast<const LabelSstRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_LABEL:
    case BiffRecord::TYPE_RSTRING:
        m_cellReader.ReadLabel(*static_cast<const LabelRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_BLANK:
        m_cellReader.ReadBlank(*static_cast<const CellRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_NUMBER:
        m_cellReader.ReadNumber(*static_cast<const NumberRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_RK:
        m_cellReader.ReadRk(*static_cast<const RkRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_BOOLERR:
        m_cellReader.ReadBoolErr(*static_cast<const BoolErrRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_MULRK:
        m_cellReader.ReadMulRk(*static_cast<const MulRkRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_MULBLANK:
        m_cellReader.ReadMulBlank(*static_cast<const MulBlank*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_COLINFO:
        m_geometryReader.ReadColInfo(*static_cast<const ColInfoRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_ROW:
        m_geometryReader.ReadRow(*static_cast<const RowRecord*>(pBiffRecord));
        break;
    case BiffRecord::TYPE_OBJ:
        // The shape belonging to an OBJ is in the MSODRAWING written just before it, so the
        // preceding record goes along. At index 0 there is none, and nIndex - 1 would wrap round
        // to 4294967295.
        m_pictureReader.ReadObj(*static_cast<const ObjRecord*>(pBiffRecord),
                                nIndex == 0 ? nullptr : biffRecordList.GetRecordByIndex(nIndex - 1));
        break;
    // Types without a reader are passed over and add nothing to the model.
    default:
        break;
    }
}

}  // namespace Ledgerkite
