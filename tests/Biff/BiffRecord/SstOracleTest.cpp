// The shared-string table against independent code: SST records that xlwt
// lays out are decoded by SstRecord, and the records SstRecord lays out are
// read by xlrd inside an otherwise xlwt-made workbook.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/ExtSstRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/RecordStream.h"
#include "TestSupport.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

const std::string GRINNING_FACE = "\xF0\x9F\x98\x80";

// One line of hex digits per string, so text of any length or script passes through a plain ASCII
// file. FromHexLines undoes it.
std::string ToHexLines(const std::vector<std::string>& strings)
{
    std::string sLines;
    for (const std::string& sText : strings)
        sLines += TestSupport::HexDigits(sText) + "\n";
    return sLines;
}

std::vector<std::string> FromHexLines(const std::string& sLines)
{
    std::vector<std::string> strings;
    std::istringstream lines(sLines);
    std::string sLine;
    while (std::getline(lines, sLine)) {
        const std::vector<uint8_t> bytes = Hex(sLine);
        strings.emplace_back(bytes.begin(), bytes.end());
    }
    return strings;
}

// Returns the path, so the call can stand directly in a tool's argument list.
std::string WriteStringsFile(const std::string& sName, const std::vector<std::string>& strings)
{
    const std::string sPath = TestSupport::TemporaryPath(sName);
    const std::string sLines = ToHexLines(strings);
    TestSupport::WriteFile(sPath, std::vector<uint8_t>(sLines.begin(), sLines.end()));
    return sPath;
}

// Latin-1 strings that xlwt stores with 8-bit characters, others that need 16
// bits, long ones that cross CONTINUE boundaries, and characters outside the BMP.
std::vector<std::string> OracleStrings()
{
    std::vector<std::string> strings;
    for (int i = 0; i < 3000; ++i) {
        // The number makes each string different, so a swapped or lost entry shows in the
        // comparison.
        std::string sText = "cell " + std::to_string(i);
        if (i % 4 == 1)
            sText += " M\xC3\xA4rz";
        if (i % 4 == 2)
            sText += " \xE2\x82\xAC " + GRINNING_FACE;
        // Every 97th string gets long, from 3000 to 5910 added characters. The changing length
        // moves the piece boundaries to different places within the strings.
        if (i % 97 == 0)
            sText += std::string(3000 + i, 'y');
        strings.push_back(sText);
    }
    // 10001 characters exceed the 8224 data bytes of one record even at 8 bits each. The next
    // string needs 16 bits because of its last character: 9002 x 2 = 18004 bytes, which takes at
    // least three pieces.
    strings.push_back(std::string(5000, 'a') + "\xC3\xA9" + std::string(5000, 'b'));
    strings.push_back("\xC3\xA9" + std::string(9000, 'c') + "\xE2\x82\xAC");
    return strings;
}

}  // namespace

TEST(SstOracle, DecodesTheTableXlwtLaysOut)
{
    const std::vector<std::string> strings = OracleStrings();
    const std::string sWorkbookPath = TestSupport::TemporaryPath("xlwt-strings.xls");
    TestSupport::RunPythonTool("shared_string_oracle.py",
                               {"write", WriteStringsFile("xlwt-strings.txt", strings), sWorkbookPath});

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(sWorkbookPath.c_str()));
    Stream* pStream = compoundFile.GetStream("Workbook");
    ASSERT_NE(nullptr, pStream);
    std::unique_ptr<SstRecord> pTable;
    // Constructing a BiffRecord moves the stream past that record's data, which is why the unused
    // object is made. Without an SST record the loop ends at the stream's end with pTable still
    // null.
    while (pStream->GetOffset() < pStream->GetSize() && !pTable) {
        const BiffRecordHeader header = BiffRecordHeader::Read(pStream);
        if (header.nType == 0x00FC)
            pTable = std::make_unique<SstRecord>(header, pStream);
        else
            BiffRecord skipped(header, pStream);
    }
    ASSERT_TRUE(pTable);
    // Without a CONTINUE boundary in the table the comparison below would pass and prove nothing
    // about split strings.
    ASSERT_FALSE(pTable->GetContinueOffsetVector().empty());
    ASSERT_EQ(strings.size(), pTable->GetNumString());
    for (int i = 0; i < static_cast<int>(strings.size()); ++i)
        ASSERT_EQ(strings[i], pTable->GetString(i)) << i;
}

TEST(SstOracle, XlrdReadsTheTableSstRecordLaysOut)
{
    std::vector<std::string> strings = OracleStrings();
    // A surrogate pair where SstRecord must move it to the next piece.
    strings.insert(strings.begin(), std::string(4105, 'a') + GRINNING_FACE);

    TestSupport::RecordStream stream;
    SstRecord table(strings);
    table.Write(stream.Get());
    // The 0 is the stream position where the table was written; the index adds it to each string's
    // offset, so the two must agree.
    ExtSstRecord(0, &table).Write(stream.Get());
    const std::string sRecordsPath = TestSupport::TemporaryPath("sst-records.bin");
    TestSupport::WriteFile(sRecordsPath, stream.GetBytes());

    const std::string sOutput = TestSupport::RunPythonTool(
        "shared_string_oracle.py", {"splice", WriteStringsFile("our-strings.txt", strings), sRecordsPath,
                                    TestSupport::TemporaryPath("spliced.xls")});
    // The tool prints what it read in the same form of hex lines, in table order.
    EXPECT_EQ(strings, FromHexLines(sOutput));
}
