/*
 * Builds the library's reading classes from raw record bytes, so that tests can feed them a few
 * records instead of a whole .xls file. Opened supplies the BOF record, and the caller's bytes
 * follow through a RecordStream with an EOF appended. ReadingSheet reads them as workbook globals
 * and adds one worksheet to the workbook, while ReadWorksheetRecords and FactoryRecord read them
 * as a worksheet's record list.
 */
#include "Biff/ReadingSheet.h"

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffWorkbookGlobals.h"
#include "Biff/BiffWorksheet.h"
#include "Biff/OpenedSubstream.h"
#include "Biff/RecordMemory.h"
#include "Biff/RecordStream.h"
#include "Biff/XlsBuilder.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/CellImplementation.h"
#include "model/CellTable.h"
#include "model/WorkbookImplementation.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;

namespace TestSupport {

namespace {

OpenedSubstream Opened(uint16_t nBofType)
{
    auto pMemory = std::make_unique<RecordMemory>();
    // The record is made before pMemory is moved away, and the two are then handed on together.
    OwnedRecord<BofRecord> pBofRecord = pMemory->Make<BofRecord>(nBofType);
    return OpenedSubstream{std::move(pMemory), std::move(pBofRecord)};
}

// "A" to "IV".
std::string ColumnName(uint16_t nColumn)
{
    const std::string sLast(1, static_cast<char>('A' + nColumn % 26));
    return nColumn < 26 ? sLast : std::string(1, static_cast<char>('A' + nColumn / 26 - 1)) + sLast;
}

}  // namespace

ReadingSheet::ReadingSheet(const std::vector<uint8_t>& globalsRecords)
{
    RecordStream stream(Concat({globalsRecords, RecordBytes(BiffRecord::TYPE_EOF, {})}));
    m_pGlobals = new BiffWorkbookGlobals(Opened(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS), stream.Get());
    m_workbook.GetImplementation()->SetWorkbookGlobals(m_pGlobals);
    // The unchecked cast relies on CreateWorksheet making a BiffWorksheet.
    m_pSheet = static_cast<BiffWorksheet*>(m_workbook.CreateWorksheet());
}

std::vector<std::string> ReadingSheet::DescribeCells() const
{
    std::vector<std::string> lines;
    for (const CellTable::Item& item : m_pSheet->GetImplementation()->GetCellTable()) {
        std::string sLine = ColumnName(item.coordinate.nX) + std::to_string(item.coordinate.nY + 1) + " " +
                            DescribeCell(item.pCell);
        const uint16_t nStyleIndex = item.pCell->GetImplementation()->GetStyleIndex();
        if (nStyleIndex != 0)
            sLine += " style " + std::to_string(nStyleIndex);
        lines.push_back(sLine);
    }
    return lines;
}

std::unique_ptr<BiffRecordList> ReadWorksheetRecords(const std::vector<uint8_t>& records)
{
    RecordStream stream(Concat({records, RecordBytes(BiffRecord::TYPE_EOF, {})}));
    return std::make_unique<BiffRecordList>(Opened(BofRecord::BOF_TYPE_WORKSHEET), stream.Get());
}

// Index 0 holds the BOF from Opened, so the record asked for is at 1. Members are initialised in
// the order of their declaration, so pList has to stay declared in front of pRecord.
FactoryRecord::FactoryRecord(const std::vector<uint8_t>& recordBytes)
    : pList(ReadWorksheetRecords(recordBytes)), pRecord(pList->GetRecordByIndex(1))
{
}

std::vector<uint8_t> TwoCellStyles()
{
    std::vector<uint8_t> bytes = Concat({RecordBytes(Font("First", 200, 0x7FFF, false, false, 0, false, 0)),
                                         RecordBytes(Font("Second", 200, 0x7FFF, true, false, 0, false, 0))});
    for (int i = 0; i < 16; ++i)
        bytes = Concat({bytes, RecordBytes(0x00E0, std::vector<uint8_t>(20, 0))});
    // The loop filled XF indexes 0 to 15 with zeros, so this record is XF 16; its first byte names
    // font 1, "Second".
    std::vector<uint8_t> second(20, 0);
    second[0] = 1;
    return Concat({bytes, RecordBytes(0x00E0, second)});
}

}  // namespace TestSupport
