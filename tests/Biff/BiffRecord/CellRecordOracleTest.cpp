// The cell and worksheet records against independent code: the records that
// xlwt writes are read by our reader classes and must say what xlrd says of
// the same file, and the records our writers build are read by xlrd inside an
// otherwise xlwt-made workbook.

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/Blank.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/BoolErrRecord.h"
#include "Biff/BiffRecord/ColInfoRecord.h"
#include "Biff/BiffRecord/DecodeRk.h"
#include "Biff/BiffRecord/DefColWidthRecord.h"
#include "Biff/BiffRecord/DimensionRecord.h"
#include "Biff/BiffRecord/FormulaRecord.h"
#include "Biff/BiffRecord/LabelSstRecord.h"
#include "Biff/BiffRecord/MulBlank.h"
#include "Biff/BiffRecord/MulRkRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/RkRecord.h"
#include "Biff/BiffRecord/RowRecord.h"
#include "Biff/BiffRecord/SelectionRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/BiffRecord/Window2Record.h"
#include "Biff/BiffRecordList.h"
#include "Biff/RecordStream.h"
#include "TestSupport.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

// Columns run from 0 to 255 in a BIFF8 sheet; COLINFO ranges that reach further are cut here.
const uint32_t LAST_COLUMN = 255;

std::string NumberText(double fValue)
{
    char text[32];
    // Seventeen significant digits tell any two different doubles apart, so equal text means an
    // equal value: 0.01 prints as 0.01, but 0.1 as 0.10000000000000001. The longest result has 24
    // characters and fits the buffer.
    std::snprintf(text, sizeof(text), "%.17g", fValue);
    return text;
}

// The cells, column widths and row heights of a workbook's worksheet records,
// as lines in the form cell_record_oracle.py dumps them.
class CellDump {
public:
    void AddRecord(const BiffRecordHeader& header, Stream* pStream)
    {
        switch (header.nType) {
        case BiffRecord::TYPE_SST:
            m_pTable = std::make_unique<SstRecord>(header, pStream);
            break;
        case BiffRecord::TYPE_NUMBER: {
            const NumberRecord record(header, pStream);
            AddCell(record, "number", NumberText(record.GetValue()));
            break;
        }
        case BiffRecord::TYPE_RK: {
            const RkRecord record(header, pStream);
            AddCell(record, "number", NumberText(DecodeRk(record.GetRk())));
            break;
        }
        case BiffRecord::TYPE_LABELSST: {
            const LabelSstRecord record(header, pStream);
            ASSERT_TRUE(m_pTable);
            AddCell(record, "text",
                    TestSupport::HexDigits(m_pTable->GetString(static_cast<int>(record.GetSstIndex()))));
            break;
        }
        case BiffRecord::TYPE_BOOLERR: {
            const BoolErrRecord record(header, pStream);
            if (record.IsBoolean())
                AddCell(record, "bool", record.GetBoolean() ? "1" : "0");
            else
                AddCell(record, "error", "-");
            break;
        }
        case BiffRecord::TYPE_BLANK: {
            const Blank record(header, pStream);
            AddCell(record, "blank", "-");
            break;
        }
        case BiffRecord::TYPE_MULRK: {
            const MulRkRecord record(header, pStream);
            for (uint16_t i = 0; i < record.GetNumRk(); ++i)
                AddCell(record.GetRow(), uint32_t(record.GetFirstColumn()) + i, "number",
                        NumberText(DecodeRk(record.GetRk(i))), record.GetXfIndex(i));
            break;
        }
        case BiffRecord::TYPE_MULBLANK: {
            const MulBlank record(header, pStream);
            for (uint16_t i = 0; i < record.GetNumXf(); ++i)
                AddCell(record.GetRow(), uint32_t(record.GetFirstColumn()) + i, "blank", "-",
                        record.GetXfIndex(i));
            break;
        }
        case BiffRecord::TYPE_ROW: {
            const RowRecord record(header, pStream);
            m_rowLines[record.GetRow()] =
                "row " + std::to_string(record.GetRow()) + " " + std::to_string(record.GetHeight()) + "\n";
            break;
        }
        case BiffRecord::TYPE_COLINFO: {
            const ColInfoRecord record(header, pStream);
            for (uint32_t nColumn = record.GetFirstColumn(); nColumn <= record.GetLastColumn(); ++nColumn)
                if (nColumn <= LAST_COLUMN)
                    m_columnLines[nColumn] =
                        "col " + std::to_string(nColumn) + " " + std::to_string(record.GetWidth()) + "\n";
            break;
        }
        default:
            BiffRecord skipped(header, pStream);
        }
    }

    std::string GetText() const
    {
        std::string sText;
        // Cells come first, then columns, then rows, because the test compares this text as a
        // whole with the tool's lines.
        for (const auto& lines : {m_cellLines, m_columnLines, m_rowLines})
            for (const auto& line : lines)
                sText += line.second;
        return sText;
    }

private:
    template <class CellRecordClass>
    void AddCell(const CellRecordClass& record, const std::string& sKind, const std::string& sValue)
    {
        // Serves the record classes that hold a single cell; MULRK and MULBLANK call the other
        // overload with a computed column.
        AddCell(record.GetRow(), record.GetColumn(), sKind, sValue, record.GetXfIndex());
    }

    void AddCell(uint32_t nRow, uint32_t nColumn, const std::string& sKind, const std::string& sValue,
                 uint16_t nXfIndex)
    {
        m_cellLines[(nRow << 16) | nColumn] = "cell " + std::to_string(nRow) + " " + std::to_string(nColumn) +
                                              " " + sKind + " " + sValue + " " + std::to_string(nXfIndex) +
                                              "\n";
    }

    std::unique_ptr<SstRecord> m_pTable;
    std::map<uint32_t, std::string> m_cellLines;
    std::map<uint32_t, std::string> m_columnLines;
    std::map<uint32_t, std::string> m_rowLines;
};

// The lines of sDump that begin with one of the prefixes.
std::string LinesBeginningWith(const std::string& sDump, const std::vector<std::string>& prefixes)
{
    std::string sLines;
    std::istringstream lines(sDump);
    std::string sLine;
    // Line breaks are removed by getline and added back, so a last line without one still gets it.
    // A line that matched two prefixes would be added twice.
    while (std::getline(lines, sLine))
        for (const std::string& sPrefix : prefixes)
            if (sLine.compare(0, sPrefix.size(), sPrefix) == 0)
                sLines += sLine + "\n";
    return sLines;
}

}  // namespace

TEST(CellRecordOracle, OurReadersSeeWhatXlrdSeesInAnXlwtWorkbook)
{
    const std::string sPath = TestSupport::TemporaryPath("xlwt-cells.xls");
    TestSupport::RunPythonTool("cell_record_oracle.py", {"write", sPath});
    const std::string sXlrdLines = LinesBeginningWith(
        TestSupport::RunPythonTool("cell_record_oracle.py", {"dump", sPath}), {"cell ", "col ", "row "});

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(sPath.c_str()));
    Stream* pStream = compoundFile.GetStream("Workbook");
    ASSERT_NE(nullptr, pStream);
    CellDump dump;
    while (pStream->GetOffset() < pStream->GetSize())
        dump.AddRecord(BiffRecordHeader::Read(pStream), pStream);

    // The workbook holds RK, MULRK, NUMBER, LABELSST, BOOLERR, BLANK and
    // MULBLANK records; an empty comparison would prove nothing.
    EXPECT_NE(std::string::npos, sXlrdLines.find("cell 0 5 number 0.01 17"));
    EXPECT_NE(std::string::npos, sXlrdLines.find("cell 2 2 blank - 20"));
    EXPECT_EQ(sXlrdLines, dump.GetText());
}

TEST(CellRecordOracle, XlrdReadsTheRecordsOurWritersBuild)
{
    const uint8_t rgce[] = {0x1E, 0x01, 0x00};  // the integer 1
    BiffRecordList worksheet;
    worksheet.AddNewRecord<BofRecord>(BofRecord::BOF_TYPE_WORKSHEET);
    worksheet.AddNewRecord<DefColWidthRecord>(8);
    worksheet.AddNewRecord<ColInfoRecord>(1, 2, 2340);
    worksheet.AddNewRecord<DimensionRecord>(3);
    worksheet.AddNewRecord<RowRecord>(0, 300);
    worksheet.AddNewRecord<RowRecord>(2, 450);
    worksheet.AddNewRecord<NumberRecord>(0, 0, 15, 1.5);
    worksheet.AddNewRecord<BoolErrRecord>(1, 0, 16, true);
    worksheet.AddNewRecord<LabelSstRecord>(2, 0, 17, 0);
    worksheet.AddNewRecord<FormulaRecord>(3, 0, 18, rgce, sizeof(rgce));
    worksheet.AddNewRecord<BoolErrRecord>(4, 0, 15, false);
    worksheet.AddNewRecord<Blank>(0, 1, 19);
    worksheet.AddNewRecord<MulBlank>(0, 2, std::vector<uint16_t>{15, 16, 20});
    worksheet.AddNewRecord<Window2Record>();
    worksheet.AddNewRecord<SelectionRecord>();
    worksheet.AddNewRecord<BiffRecord>(BiffRecord::TYPE_EOF, 0);
    TestSupport::RecordStream stream;
    worksheet.Write(stream.Get());
    const std::string sRecordsPath = TestSupport::TemporaryPath("cell-records.bin");
    TestSupport::WriteFile(sRecordsPath, stream.GetBytes());

    const std::string sDump = TestSupport::RunPythonTool(
        "cell_record_oracle.py", {"splice", sRecordsPath, TestSupport::TemporaryPath("spliced-cells.xls")});
    // The formula's cached result is the 8 zero bytes of a number 0.
    EXPECT_EQ("cell 0 0 number 1.5 15\n"
              "cell 0 1 bool 1 16\n"
              "cell 0 2 text 616263 17\n"
              "cell 0 3 number 0 18\n"
              "cell 0 4 bool 0 15\n"
              "cell 1 0 blank - 19\n"
              "cell 2 0 blank - 15\n"
              "cell 2 1 blank - 16\n"
              "cell 2 2 blank - 20\n"
              "col 1 2340\n"
              "col 2 2340\n"
              "row 0 300\n"
              "row 2 450\n"
              "colxf 1 15\n"
              "colxf 2 15\n"
              "rowflags 0 unsynced 1\n"
              "rowflags 2 unsynced 1\n"
              "dimensions rows 3\n"
              "defcolwidth 8\n"
              "window grid 1 headings 1 zeros 1 outline 1 default-colour 1 selected 1 shown 1"
              " formulas 0 frozen 0 colour 64\n",
              sDump);
}
