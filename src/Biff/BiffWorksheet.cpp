/*
 * Ties a worksheet to its file form by handing loading to WorksheetReader, saving to
 * WorksheetWriter and the placing of pictures to the geometry that the writer makes.
 */
#include "Biff/BiffWorksheet.h"

#include <utility>

#include "Biff/SheetAnchorGeometry.h"
#include "Biff/WorksheetReader.h"
#include "Biff/WorksheetWriter.h"

namespace Ledgerkite {

BiffWorksheet::BiffWorksheet(Workbook* pOwner) : Worksheet(pOwner)
{
}

BiffWorksheet::BiffWorksheet(Workbook* pOwner, BiffWorkbookGlobals* pGlobals, OpenedSubstream opened,
                             Stream* pStream)
    : Worksheet(pOwner), m_pBiffRecordList(new BiffRecordList(std::move(opened), pStream))
{
    // The member initialiser has already read the whole substream, so the reader works from the
    // finished list and needs no stream.
    WorksheetReader(this, pGlobals).ReadRecords(*m_pBiffRecordList);
}

BiffWorksheet::~BiffWorksheet() = default;

void BiffWorksheet::Write(const BiffWorksheet* pWorksheet, WorkbookGlobals* pGlobals, BiffRecordList* pList)
{
    WorksheetWriter(pWorksheet, pGlobals, pList).Write();
}

// pAnchor must not be NULL: the result is assigned through it as a whole.
void BiffWorksheet::ComputeAnchor(SheetAnchor* pAnchor, uint16_t nColumn, uint16_t nSubX, uint16_t nWidth,
                                  uint16_t nRow, uint16_t nSubY, uint16_t nHeight) const
{
    *pAnchor = WorksheetWriter::MakeAnchorGeometry(*GetImplementation())
                   .ToAnchor(PicturePlace{nColumn, nSubX, nWidth, nRow, nSubY, nHeight});
}

}  // namespace Ledgerkite
