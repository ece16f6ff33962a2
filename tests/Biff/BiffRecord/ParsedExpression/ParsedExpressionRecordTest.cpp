/*
 * Feeds hex-coded formula tokens to ParsedExpressionRecord::CreateFromData and looks at the type,
 * the size and the printed token of what comes back. Errors show at two stages: bytes that end too
 * early fail while the record is created, while fields out of range fail only when GetToken is
 * called. References that name worksheets go through a table in WorkbookGlobals, so the last test
 * writes them first and then reads them back with the same globals.
 */
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgArea3dRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgRef3dRecord.h"
#include "Formula/Area3dToken.h"
#include "Formula/Coordinate3dToken.h"
#include "Formula/Formula.h"
#include "Formula/SpaceToken.h"
#include "Formula/Token.h"
#include "TestSupport.h"
#include "model/Area3d.h"
#include "model/Coordinate3d.h"
#include "model/WorkbookGlobals.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// The size is passed as 16 bits, so the input has to stay below 65536 bytes.
std::unique_ptr<ParsedExpressionRecord> Read(const std::vector<uint8_t>& bytes)
{
    return ParsedExpressionRecord::CreateFromData(bytes.data(), static_cast<uint16_t>(bytes.size()));
}

// The record's type, size and what its token prints as ("-" for no token).
struct ReadCase {
    std::string sBytes;
    int32_t nType;
    uint16_t nSize;
    std::string sToken;
};

// For a function the argument count is appended after a slash, since the name alone would not tell
// IF with one argument from IF with two.
std::string PrintToken(const ParsedExpressionRecord& record, WorkbookGlobals* pGlobals)
{
    const std::unique_ptr<Token> pToken = record.GetToken(pGlobals);
    if (!pToken)
        return "-";
    std::string sText = pToken->ToString(nullptr);
    if (pToken->GetKind() == Token::KIND_FUNCTION)
        sText += "/" + std::to_string(pToken->GetNumArgument());
    return sText;
}

// In references the top two bits of the column word are flags: 0x8000 makes the row relative and
// 0x4000 the column. So 44 02 00 01 80 is row index 2 and column index 1 with only the row
// relative, printed as $B3. Strings hold a length, a width flag and the characters: two wide ones
// take 3 + 4 = 7 bytes, two narrow ones 3 + 2 = 5, and the FF that follows is not counted.
TEST(ParsedExpressionRecord, ReadsEachPtg)
{
    // Opcode 41 takes the argument count from the function table, while 42 carries it in the byte
    // before the index. The top bit of that index is not part of it: 01 80 still means IF. A jump
    // table of 2 cases takes 4 + (2 + 1) * 2 = 10 bytes. Input that is not understood gives type
    // 29 with size 0, so a caller that advances by GetSize() would stand still on it.
    const std::vector<ReadCase> cases = {
        {"03", 1, 1, "+"},
        {"0E", 12, 1, "<>"},
        {"15", 13, 1, "/1"},
        {"17 02 01 68 00 69 00", 14, 7, "\"hi\""},
        {"17 02 00 68 69 FF", 14, 5, "\"hi\""},
        {"19 01 00 00", 15, 4, "-"},
        {"19 02 00 00", 16, 4, "-"},
        {"19 08 03 00", 17, 4, "-"},
        {"19 10 00 00", 18, 4, "SUM/1"},
        {"19 40 00 02", 19, 4, "  "},
        {"1D 00", 20, 2, "FALSE"},
        {"1D 02", 20, 2, "TRUE"},
        {"1E 05 00", 21, 3, "5"},
        {"1F 00 00 00 00 00 00 04 40", 22, 9, "2.5"},
        {"25 00 00 09 00 00 C0 01 C0", 23, 9, "A1:B10"},
        {"45 00 00 09 00 00 C0 01 C0", 23, 9, "A1:B10"},
        {"65 00 00 09 00 00 00 01 00", 23, 9, "$A$1:$B$10"},
        {"41 13 00", 25, 3, "PI/0"},
        {"41 18 00", 25, 3, "ABS/1"},
        {"41 04 00", 25, 3, "SUM/1"},
        {"41 22 00", 25, 3, "TRUE/0"},
        {"41 43 00", 25, 3, "DAY/1"},
        {"41 41 00", 25, 3, "DATE/3"},
        {"21 0F 00", 25, 3, "SIN/1"},
        {"42 02 01 00", 26, 4, "IF/2"},
        {"42 01 04 00", 26, 4, "SUM/1"},
        {"42 00 22 00", 26, 4, "TRUE/0"},
        {"42 01 01 80", 26, 4, "IF/1"},
        {"62 02 01 00", 26, 4, "IF/2"},
        {"22 02 01 00", 26, 4, "IF/2"},
        {"44 02 00 01 C0", 27, 5, "B3"},
        {"44 02 00 01 00", 27, 5, "$B$3"},
        {"24 02 00 01 80", 27, 5, "$B3"},
        {"64 02 00 01 40", 27, 5, "B$3"},
        {"2C 00 00 00 C0", 29, 0, "-"},
        {"13", 30, 1, "-"},
        {"14", 29, 0, "-"},
        {"16", 29, 0, "-"},
        {"1C 07", 29, 0, "-"},
        // The jump table of CHOOSE: a case count, then one offset per case and one more.
        {"19 04 00 00 00 00", 31, 6, "-"},
        {"19 04 02 00 06 00 0A 00 0E 00 FF", 31, 10, "-"},
        // The blanks of a volatile formula carry the semicolon bit beside the space bit.
        {"19 41 01 03", 19, 4, "\n\n\n"},
        {"19 20 00 00", 29, 0, "-"},
        {"19", 29, 0, "-"},
        {"23 01 00 00 00", 29, 0, "-"},
        // Function indexes outside the table, or naming no function, end the
        // reading as unknown ptgs do.
        {"41 7C 01", 29, 0, "-"},
        {"42 01 FF 7F", 29, 0, "-"},
        {"42 01 FF 00", 29, 0, "-"},
        {"41 CA 00", 29, 0, "-"},
        {"62 00 4D 01", 29, 0, "-"},
        {"", 29, 0, "-"},
    };
    for (const ReadCase& readCase : cases) {
        const std::unique_ptr<ParsedExpressionRecord> pRecord = Read(Hex(readCase.sBytes));
        EXPECT_EQ(pRecord->GetType(), readCase.nType) << readCase.sBytes;
        EXPECT_EQ(pRecord->GetSize(), readCase.nSize) << readCase.sBytes;
        EXPECT_EQ(PrintToken(*pRecord, nullptr), readCase.sToken) << readCase.sBytes;
    }
}

// Most of these stop inside a field; others announce more than they hold, such as 5 wide
// characters with only 8 bytes for them. The jump table 19 04 FF FF is the sharpest case: 65535
// cases need 4 + 65536 * 2 = 131076 bytes, which cut to 16 bits is 4, exactly the number given.
// The size must be compared before it is narrowed.
TEST(ParsedExpressionRecord, RefusesPtgsCutOffByTheEnd)
{
    // clang-format off
    const std::vector<std::string> cutOff = {
        "1F 00 00 00 00", "17 05 01 41 00 42 00 43 00 44 00", "17", "17 02", "17 02 00 61", "1E 01", "1D",
        "44 00 00 00", "25 00 00 00 00 00 00 00", "3A 00 00 00 00 00", "3B 00", "41 01", "42 01 04", "19 40 00",
        "19 02 00", "19 04 00", "19 04 01 00 00 00 00", "19 04 FF FF",
    };
    // clang-format on
    for (const std::string& sBytes : cutOff) {
        // A copy of exactly the bytes given, so that the sanitizer sees any read past them.
        const std::vector<uint8_t> bytes = Hex(sBytes);
        std::unique_ptr<uint8_t[]> pExact(new uint8_t[bytes.size()]);
        std::memcpy(pExact.get(), bytes.data(), bytes.size());
        EXPECT_THROW(
            ParsedExpressionRecord::CreateFromData(pExact.get(), static_cast<uint16_t>(bytes.size())),
            std::runtime_error)
            << sBytes;
        // Parsing a whole formula has to pass the same error on and not end quietly at the cut-off
        // token.
        EXPECT_THROW(Formula(pExact.get(), static_cast<uint16_t>(bytes.size()), nullptr), std::runtime_error)
            << sBytes;
    }
}

TEST(ParsedExpressionRecord, RefusesFieldsOutOfRange)
{
    // Passed so that the two worksheet references fail on their index into a table that is still
    // empty, and not on a missing table.
    WorkbookGlobals globals;
    // In turn: a blank of type 7, a blank count of 0, column 256, last column 0x3FFF, range index
    // 0 and range index 5. Creating the record outside EXPECT_THROW shows that the bytes
    // themselves are long enough.
    for (const char* sBytes : {"19 40 07 01", "19 40 00 00", "44 00 00 00 01", "25 00 00 00 00 00 00 FF 3F",
                               "5A 00 00 00 00 00 00", "3B 05 00 00 00 00 00 00 00 00 00"}) {
        const std::unique_ptr<ParsedExpressionRecord> pRecord = Read(Hex(sBytes));
        EXPECT_THROW(pRecord->GetToken(&globals), std::runtime_error) << sBytes;
    }
}

TEST(ParsedExpressionRecord, WorksheetQualifiedReferencesUseTheRangeTable)
{
    WorkbookGlobals globals;
    // The first use of worksheets 0 to 0 enters that range at index 0, the two bytes after the
    // opcode.
    const PtgRef3dRecord one(Coordinate3d(0, 0, Coordinate(0, 0, true, true)), &globals);
    EXPECT_EQ(std::vector<uint8_t>(one.GetData(), one.GetData() + one.GetSize()),
              Hex("5A 00 00 00 00 00 C0"));
    // Worksheets 0 to 2 are a new range and get index 1. The coordinate is given as column 1, row
    // 2, but written with the row first.
    const PtgRef3dRecord several(Coordinate3d(0, 2, Coordinate(1, 2, false, false)), &globals);
    EXPECT_EQ(std::vector<uint8_t>(several.GetData(), several.GetData() + several.GetSize()),
              Hex("3A 01 00 02 00 01 00"));
    // Uses worksheets 0 to 0 again, so it finds index 0 and adds nothing; that is why the table
    // ends with 2 ranges after three records.
    const PtgArea3dRecord area(Area3d(0, 0, Area(Coordinate(0, 0, true, true), Coordinate(1, 1, true, true))),
                               &globals);
    EXPECT_EQ(std::vector<uint8_t>(area.GetData(), area.GetData() + area.GetSize()),
              Hex("3B 00 00 00 00 01 00 00 C0 01 C0"));
    EXPECT_EQ(globals.GetNumWorksheetRange(), 2u);

    for (const char* sBytes : {"3A 01 00 02 00 01 00", "7A 01 00 02 00 01 00"}) {
        // Reading depends on the ranges entered by the records above: index 1 turns back into
        // worksheets 0 to 2. The record is a temporary and is gone after this statement, while the
        // token is still used.
        const std::unique_ptr<Token> pToken = Read(Hex(sBytes))->GetToken(&globals);
        const auto* pReference = dynamic_cast<const Coordinate3dToken*>(pToken.get());
        // ASSERT and not EXPECT, because the lines below dereference the pointer.
        ASSERT_NE(pReference, nullptr) << sBytes;
        EXPECT_EQ(pReference->GetCoordinate3d().nFirstWorksheet, 0);
        EXPECT_EQ(pReference->GetCoordinate3d().nLastWorksheet, 2);
        EXPECT_EQ(pReference->GetCoordinate3d().coordinate.ToString(), "$B$3");
    }
    const std::unique_ptr<Token> pArea = Read(Hex("7B 00 00 00 00 01 00 00 C0 01 C0"))->GetToken(&globals);
    const auto* pAreaReference = dynamic_cast<const Area3dToken*>(pArea.get());
    ASSERT_NE(pAreaReference, nullptr);
    EXPECT_EQ(pAreaReference->GetArea3d().area.ToString(), "A1:B2");

    // Without a range table there is nothing to translate through.
    EXPECT_THROW(PtgRef3dRecord(Coordinate3d(), nullptr), std::runtime_error);
    EXPECT_THROW(Read(Hex("3B 00 00 00 00 01 00 00 C0 01 C0"))->GetToken(nullptr), std::runtime_error);
}

}  // namespace
