#include "Biff/BiffWorksheet.h"

#include "Biff/WorksheetReader.h"

namespace Ledgerkite {

BiffWorksheet::BiffWorksheet(Workbook* pOwner) : Worksheet(pOwner)
{
}

BiffWorksheet::BiffWorksheet(Workbook* pOwner, BiffWorkbookGlobals* pGlobals, BofRecord* pBofRecord,
                             Stream* pStream)
    : Worksheet(pOwner), m_pBiffRecordList(new BiffRecordList(pBofRecord, pStream))
{
    WorksheetReader reader(this, pGlobals);
    reader.ReadName();
    reader.ReadRecords(*m_pBiffRecordList);
}

BiffWorksheet::~BiffWorksheet() = default;

}  // namespace Ledgerkite
