// Each value-cell record read into its cell: exact record bytes in, the
// worksheet's cells out.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/CellRecord.h"
#include "Biff/BiffRecord/LabelRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/CellReader.h"
#include "Biff/LoadedCells.h"
#include "Biff/ReadingSheet.h"
#include "Biff/XlsBuilder.h"
#include "CheckFailures.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// The globals of every case: the two cell styles and the shared strings "one", "two".
std::vector<uint8_t> Globals()
{
    // With two shared strings the valid indices are 0 and 1: the LABELSST case reads index 1 as
    // "two", and index 2 is the first one out of range.
    return Concat({TwoCellStyles(), RecordBytes(SstRecord({"one", "two"}))});
}

// Reads the one record with the reader of its type, as the worksheet reader hands it on.
void Read(CellReader& reader, const FactoryRecord& record)
{
    // The type decides which class As() is asked for, so each case must name the class that the
    // factory builds for that type; LABEL and RSTRING share LabelRecord.
    switch (record.pRecord->GetType()) {
    case BiffRecord::TYPE_LABELSST:
        return reader.ReadLabelSst(record.As<LabelSstRecord>());
    case BiffRecord::TYPE_LABEL:
    case BiffRecord::TYPE_RSTRING:
        return reader.ReadLabel(record.As<LabelRecord>());
    case BiffRecord::TYPE_BLANK:
        return reader.ReadBlank(record.As<CellRecord>());
    case BiffRecord::TYPE_NUMBER:
        return reader.ReadNumber(record.As<NumberRecord>());
    case BiffRecord::TYPE_RK:
        return reader.ReadRk(record.As<RkRecord>());
    case BiffRecord::TYPE_BOOLERR:
        return reader.ReadBoolErr(record.As<BoolErrRecord>());
    case BiffRecord::TYPE_MULRK:
        return reader.ReadMulRk(record.As<MulRkRecord>());
    case BiffRecord::TYPE_MULBLANK:
        return reader.ReadMulBlank(record.As<MulBlank>());
    default:
        // FAIL() returns from the function it stands in, so Read has to return void. It does not
        // stop the caller: CellsOf goes on and describes the cells as they are.
        FAIL() << "no cell record";
    }
}

std::vector<std::string> CellsOf(const std::vector<uint8_t>& recordBytes)
{
    // The sheet is declared first because the cells and the reader work on its worksheet and
    // globals; it is then destroyed last. Each call builds a new sheet, so no cell carries over
    // from one case to the next.
    ReadingSheet sheet(Globals());
    LoadedCells cells(sheet.GetSheet(), sheet.GetGlobals());
    CellReader reader(&cells, sheet.GetGlobals());
    // The temporary record lives until the end of this statement, long enough for the whole read.
    // The cells are described after it is gone, so they have to hold their values themselves.
    Read(reader, FactoryRecord(recordBytes));
    return sheet.DescribeCells();
}

}  // namespace

TEST(CellReader, EachRecordFillsItsCells)
{
    // Each record is its type and payload size, 16 bits each with the low byte first, then row,
    // column and XF index, all counted from 0. XF 0x10 gives style 1 and XF 0x0F the default,
    // which the description leaves out. In an RK value bit 1 marks an integer and bit 0
    // hundredths: 0x1EE >> 2 is 123, and 0x1EF holds the same 123 divided by 100, 1.23. The
    // MULBLANK from column 254 has three XFs, but only columns 254 and 255 (IU and IV) exist, so
    // the third makes no cell.
    const struct Case {
        const char* szName;
        const char* szRecord;
        std::vector<std::string> cells;
    } cases[] = {
        // clang-format off
        {"LABELSST",             "FD 00 0A 00  01 00 02 00 10 00  01 00 00 00",       {"C2 text two style 1"}},
        {"LABEL",                "04 02 0C 00  00 00 01 00 10 00  03 00 00 61 62 63", {"B1 text abc style 1"}},
        {"LABEL of 16-bit characters",
                                 "04 02 0D 00  00 00 00 00 0F 00  02 00 01 3B 00 4A 00", {"A1 text ;J"}},
        {"RSTRING, its runs unread",
                                 "D6 00 10 00  00 00 00 00 10 00  01 00 00 78  01 00 00 00 00 00", {"A1 text x style 1"}},
        {"BLANK",                "01 02 06 00  03 00 04 00 10 00",                    {"E4 empty style 1"}},
        {"NUMBER",               "03 02 0E 00  00 00 01 00 0F 00  00 00 00 00 00 00 04 40", {"B1 number 2.5"}},
        {"RK integer",           "7E 02 0A 00  00 00 01 00 10 00  EE 01 00 00",       {"B1 number 123 style 1"}},
        {"RK hundredths",        "7E 02 0A 00  00 00 01 00 0F 00  EF 01 00 00",       {"B1 number 1.23"}},
        {"BOOLERR true",         "05 02 08 00  00 00 01 00 10 00  01 00",             {"B1 true style 1"}},
        {"BOOLERR false",        "05 02 08 00  00 00 01 00 0F 00  00 00",             {"B1 false"}},
        {"BOOLERR error",        "05 02 08 00  00 00 01 00 10 00  07 01",             {}},
        {"MULRK",                "BD 00 12 00  01 00 02 00  10 00 0A 00 00 00  0F 00 0E 00 00 00  03 00",
                                 {"C2 number 2 style 1", "D2 number 3"}},
        {"MULBLANK",             "BE 00 0A 00  01 00 02 00  10 00 0F 00  03 00",     {"C2 empty style 1", "D2 empty"}},
        {"MULBLANK past the last column",
                                 "BE 00 0C 00  00 00 FE 00  10 00 10 00 10 00  00 01",
                                 {"IU1 empty style 1", "IV1 empty style 1"}},
        {"style XF",             "03 02 0E 00  00 00 01 00 05 00  00 00 00 00 00 00 04 40", {"B1 number 2.5"}},
        {"XF without a style",   "03 02 0E 00  00 00 01 00 40 00  00 00 00 00 00 00 04 40", {"B1 number 2.5"}},
        {"column past the last", "03 02 0E 00  00 00 00 01 10 00  00 00 00 00 00 00 04 40", {}},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // The comparison covers the whole list, so a cell too many fails as well as a wrong one.
        // An empty list means that the record must leave no cell at all, as for an error value or
        // column 256.
        EXPECT_EQ(CellsOf(Hex(c.szRecord)), c.cells);
    }
}

TEST(CellReader, DamagedTextRecordsFailTheirCheck)
{
    // The size in each header matches the bytes that follow, so it is the content that is wrong: a
    // LABEL that ends after row and column, one that announces 0xFFFF characters but has bytes for
    // one, and a string index equal to the number of strings. szCheck is the text of the expected
    // check, so rewording that condition in the reader means changing it here too.
    const struct Case {
        const char* szName;
        const char* szRecord;
        const char* szCheck;
    } cases[] = {
        {"LABEL without its text", "04 02 04 00 00 00 00 00", "data.Holds(0, OFFSET_LABEL_TEXT)"},
        {"LABEL longer than its record", "04 02 0B 00 00 00 00 00 0F 00 FF FF 01 41 00", "nCount > 0"},
        {"LABELSST past the strings", "FD 00 0A 00 00 00 00 00 0F 00 02 00 00 00",
         "nSstIndex < m_pGlobals->GetNumSharedString()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_TRUE(FailsCheck([&] { CellsOf(Hex(c.szRecord)); }, c.szCheck));
    }
}
