/*
 * Checks the exact bytes that worksheet records produce and the values their getters take back out
 * of those bytes. A table pairs a factory for a record with the type and data expected of it, and
 * one loop builds, compares and frees the record of each row. The remaining tests construct cell
 * records directly and read their fields, including values at the edge of a field's range.
 * Arguments that must be refused are tested by comparing the text of the check that failed.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Blank.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/DefColWidthRecord.h"
#include "Biff/BiffRecord/DimensionRecord.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/SelectionRecord.h"
#include "Biff/BiffRecord/Window2Record.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::FailedCheck;
using TestSupport::Hex;

namespace {

const uint8_t RGCE[] = {0x1E, 0x01, 0x00};

struct WriterCase {
    const char* szName;
    // Returns a new record that the caller owns; the loop in the test puts it straight into a
    // unique_ptr.
    std::function<BiffRecord*()> create;
    uint16_t nType;
    const char* szData;
};

// The expected data leaves out the record header, and its numbers are little-endian: a row height
// of 300 is 0x012C and appears as 2C 01. Cell constructors take the column before the row, while
// the data holds the row first.
const WriterCase WRITER_CASES[] = {
    {"BLANK: the row comes first in the data", [] { return new Blank(3, 7, 15); }, 0x0201,
     "07 00 03 00 0F 00"},
    {"NUMBER", [] { return new NumberRecord(0, 0, 15, 1.5); }, 0x0203,
     "00 00 00 00 0F 00 00 00 00 00 00 00 F8 3F"},
    {"BOOLERR true", [] { return new BoolErrRecord(1, 2, 16, true); }, 0x0205, "02 00 01 00 10 00 01 00"},
    {"BOOLERR false", [] { return new BoolErrRecord(1, 2, 16, false); }, 0x0205, "02 00 01 00 10 00 00 00"},
    {"LABELSST", [] { return new LabelSstRecord(4, 9, 17, 0x12345678); }, 0x00FD,
     "09 00 04 00 11 00 78 56 34 12"},
    {"FORMULA: fAlwaysCalc, no cached result", [] { return new FormulaRecord(2, 1, 15, RGCE, 3); }, 0x0006,
     "01 00 02 00 0F 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 03 00 1E 01 00"},
    {"MULBLANK",
     [] {
         // The data ends with the last column, which follows from the first column and the number
         // of cells: 1 + 3 - 1 = 3, written 03 00.
         return new MulBlank(1, 0, {15, 16, 17});
     },
     0x00BE, "00 00 01 00 0F 00 10 00 11 00 03 00"},
    {"ROW", [] { return new RowRecord(4, 300); }, 0x0208, "04 00 00 00 FF 00 2C 01 00 00 00 00 40 01 0F 00"},
    {"ROW of height 0: fDyZero", [] { return new RowRecord(4, 300, true); }, 0x0208,
     "04 00 00 00 FF 00 2C 01 00 00 00 00 60 01 0F 00"},
    {"COLINFO", [] { return new ColInfoRecord(2, 5, 2340); }, 0x007D, "02 00 05 00 24 09 0F 00 00 00 00 00"},
    {"COLINFO hidden: fHidden", [] { return new ColInfoRecord(7, 7, 0, true); }, 0x007D,
     "07 00 07 00 00 00 0F 00 01 00 00 00"},
    {"DIMENSIONS", [] { return new DimensionRecord(10); }, 0x0200,
     "00 00 00 00 0A 00 00 00 00 00 00 00 00 00"},
    {"DEFCOLWIDTH", [] { return new DefColWidthRecord(8); }, 0x0055, "08 00"},
    {"WINDOW2", [] { return new Window2Record(); }, 0x023E,
     "B6 06 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"},
    {"WINDOW2 of a sheet not selected: no fSelected, no fPaged", [] { return new Window2Record(false); },
     0x023E, "B6 00 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00"},
    {"SELECTION", [] { return new SelectionRecord(); }, 0x001D,
     "03 05 00 06 00 00 00 01 00 06 00 06 00 05 05"},
};

}  // namespace

TEST(WorksheetRecordWriter, WritesTheFixedLayouts)
{
    for (const WriterCase& writerCase : WRITER_CASES) {
        const std::unique_ptr<BiffRecord> pRecord(writerCase.create());
        EXPECT_EQ(writerCase.nType, pRecord->GetType()) << writerCase.szName;
        const ByteView data = pRecord->GetDataView();
        EXPECT_EQ(Hex(writerCase.szData),
                  std::vector<uint8_t>(data.GetData(), data.GetData() + data.GetSize()))
            << writerCase.szName;
        EXPECT_TRUE(pRecord->GetContinueOffsetVector().empty()) << writerCase.szName;
    }
}

TEST(WorksheetRecordWriter, CellRecordsReadBackTheirWrittenFields)
{
    const Blank blank(3, 7, 15);
    EXPECT_EQ(7, blank.GetRow());
    EXPECT_EQ(3, blank.GetColumn());
    EXPECT_EQ(15, blank.GetXfIndex());
    EXPECT_EQ(-2.25, NumberRecord(0, 0, 15, -2.25).GetValue());
    EXPECT_TRUE(BoolErrRecord(0, 0, 15, true).GetBoolean());
    EXPECT_TRUE(BoolErrRecord(0, 0, 15, false).IsBoolean());
    EXPECT_EQ(0xFFFFFFFFu, LabelSstRecord(0, 0, 15, 0xFFFFFFFF).GetSstIndex());
    // Six cells from column 250 end at column 255, the last one a BIFF8 sheet has, and 65535 is
    // its last row.
    const MulBlank mulBlank(250, 65535, {15, 16, 17, 18, 19, 20});
    EXPECT_EQ(65535, mulBlank.GetRow());
    EXPECT_EQ(250, mulBlank.GetFirstColumn());
    ASSERT_EQ(6, mulBlank.GetNumXf());
    EXPECT_EQ(20, mulBlank.GetXfIndex(5));
    // Six cells make 18 bytes of data: row, first column, six indices and last column. Index 6
    // would span bytes 16 and 17, which hold the last column, so the strict comparison refuses it.
    EXPECT_EQ("nOffset + sizeof(BiffStructure::IXFCell) < m_header.nSize",
              FailedCheck([&] { mulBlank.GetXfIndex(6); }));
}

TEST(WorksheetRecordWriter, AMulBlankNeedsTwoCells)
{
    EXPECT_EQ("nXfIndexVector.size() > 1", FailedCheck([] { MulBlank mulBlank(0, 0, {15}); }));
}
