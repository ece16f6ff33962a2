#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Biff/BiffRecordList.h"
#include "model/Workbook.h"

namespace Ledgerkite {
class BiffRecord;
class BiffWorkbookGlobals;
class BiffWorksheet;
}  // namespace Ledgerkite

namespace TestSupport {

// A workbook whose globals are read from records, with one empty worksheet
// for the readers of worksheet records to fill.
class ReadingSheet {
public:
    // The records of the globals substream behind its BOF; the EOF is added.
    explicit ReadingSheet(const std::vector<uint8_t>& globalsRecords = {});

    Ledgerkite::BiffWorkbookGlobals* GetGlobals() const { return m_pGlobals; }
    Ledgerkite::BiffWorksheet* GetSheet() const { return m_pSheet; }
    // One line per cell in key order: "B1 number 2.5", "A2 text abc", "C3
    // true", "A1 formula =1+2" or "D4 empty", with " style N" behind it for a
    // cell of the workbook's style N above the first.
    std::vector<std::string> DescribeCells() const;

private:
    Ledgerkite::Workbook m_workbook;
    Ledgerkite::BiffWorkbookGlobals* m_pGlobals;
    Ledgerkite::BiffWorksheet* m_pSheet;
};

// The records of a worksheet substream behind its BOF, read by the record
// factory into a list; the EOF is added.
std::unique_ptr<Ledgerkite::BiffRecordList> ReadWorksheetRecords(const std::vector<uint8_t>& records);

// The one record of that type and data, as the record factory reads it, in
// a list of its own that keeps it.
struct FactoryRecord {
    explicit FactoryRecord(const std::vector<uint8_t>& recordBytes);
    template <class RecordClass>
    const RecordClass& As() const
    {
        return *static_cast<const RecordClass*>(pRecord);
    }

    std::unique_ptr<Ledgerkite::BiffRecordList> pList;
    Ledgerkite::BiffRecord* pRecord;
};

// Two fonts and the 15 style XFs, then cell XF 15 (style 0) and XF 16
// (style 1, font "Second").
std::vector<uint8_t> TwoCellStyles();

}  // namespace TestSupport
