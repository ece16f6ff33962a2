/*
 * Checks formulas on the way from text or parsed-expression bytes to tokens and back to bytes.
 * Expected bytes are in postfix order: operands first, then the operator or call that takes them.
 * Decoding is judged by the token descriptions, encoding by the exact bytes. Input that can't be
 * represented in full must leave no tokens at all, and an expression too long for a record must
 * throw.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Formula/Formula.h"
#include "Formula/TokenDescription.h"
#include "TestSupport.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;
using TestSupport::DescribeTokens;
using TestSupport::Hex;

namespace {

// Takes over the array that ToParsedExpression allocates and copies it out. The size starts at
// 0xFFFF so that a call that never sets it can't pass for an empty expression. There are no
// globals here, so formulas that name other worksheets need a call of their own.
std::vector<uint8_t> Encode(const Formula& formula)
{
    uint16_t nSize = 0xFFFF;
    const std::unique_ptr<uint8_t[]> pData(formula.ToParsedExpression(&nSize, nullptr));
    return std::vector<uint8_t>(pData.get(), pData.get() + nSize);
}

struct EncodeCase {
    std::string sText;
    std::string sBytes;
};

TEST(FormulaEncode, EncodesParsedTextAsParsedExpressionBytes)
{
    // In a reference the row comes first, then the column with flags in its high byte: $B$3 is row
    // 2, column 1, no flags; B$3 adds 40 for the relative column; a fully relative cell has C0. A
    // call is 42, the argument count and the function index. Blanks are 19 40, a type and a count,
    // ahead of the token they precede: in "=1 <>\n2" the line break before the 2 comes out before
    // the blank of <>, because the operator itself is written last.
    const std::vector<EncodeCase> cases = {
        {"=1+2", "1E 01 00 1E 02 00 03"},
        {"=SUM(A1:B2)", "25 00 00 01 00 00 C0 01 C0 42 01 04 00"},
        {"=\"a\"\"b\"", "17 03 01 61 00 22 00 62 00"},
        {"=TRUE()", "42 00 22 00"},
        {"=FALSE", "1D 00"},
        {"=$B$3", "44 02 00 01 00"},
        {"=B$3", "44 02 00 01 40"},
        {"=2.5", "1F 00 00 00 00 00 00 04 40"},
        {"=(1)", "1E 01 00 15"},
        {"=IF(1,2)", "1E 01 00 1E 02 00 42 02 01 00"},
        {"=ABS(1)", "1E 01 00 42 01 18 00"},
        {"=1 <>\n2", "1E 01 00 19 40 01 01 1E 02 00 19 40 00 01 0E"},
        {"=SUM(1 )", "1E 01 00 19 40 04 01 42 01 04 00"},
        {"", ""},
    };
    for (const EncodeCase& encodeCase : cases)
        EXPECT_EQ(Encode(Formula(encodeCase.sText, nullptr)), Hex(encodeCase.sBytes)) << encodeCase.sText;
}

TEST(FormulaEncode, AnotherWorksheetIsWrittenByItsRangeTableIndex)
{
    // The added worksheet is Sheet2, at index 1. Its single-sheet reference is written as 5A with
    // range 0, the reference over both sheets as 3A with range 1, each followed by row and column.
    Workbook workbook;
    workbook.CreateWorksheet();
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    const Formula formula("=Sheet2!A1+Sheet1:Sheet2!$B$2",
                          workbook.GetWorksheetByIndex(0)->GetImplementation());
    uint16_t nSize = 0;
    const std::unique_ptr<uint8_t[]> pData(formula.ToParsedExpression(&nSize, pGlobals));
    EXPECT_EQ(std::vector<uint8_t>(pData.get(), pData.get() + nSize),
              Hex("5A 00 00 00 00 00 C0 3A 01 00 01 00 01 00 03"));
    // Stops the test here if the count is wrong, since the lines below index the table.
    ASSERT_EQ(pGlobals->GetNumWorksheetRange(), 2u);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nFirstWorksheet, 1);
    EXPECT_EQ(pGlobals->GetWorksheetRange(0).nLastWorksheet, 1);
    EXPECT_EQ(pGlobals->GetWorksheetRange(1).nFirstWorksheet, 0);
    EXPECT_EQ(pGlobals->GetWorksheetRange(1).nLastWorksheet, 1);
}

TEST(FormulaEncode, DecodedBytesEncodeBackUnchanged)
{
    // The inputs use forms that encoding itself produces, such as strings with 16-bit characters
    // (flag 01) and calls with an argument count.
    for (const char* sBytes : {"1E 01 00 1E 02 00 03", "44 02 00 01 C0 1F 00 00 00 00 00 00 04 40 05",
                               "17 02 01 68 00 69 00 42 01 20 00", "1E 01 00 19 40 00 02 1E 02 00 0B"}) {
        const std::vector<uint8_t> bytes = Hex(sBytes);
        EXPECT_EQ(Encode(Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), nullptr)), bytes)
            << sBytes;
    }
}

// The tokens before such a ptg are only part of the expression: A1 of A1% or
// of IF(A1,,1) would save as a formula that means something else.
TEST(FormulaEncode, APtgWithoutARecordLeavesTheFormulaWithoutTokens)
{
    // 14 is the percent sign and 16 a missing argument; the last two inputs call functions 0x190
    // and 0x17C. Some have good tokens after the unreadable ptg and some end with it, and neither
    // may leave a part behind.
    for (const char* sBytes :
         {"1E 01 00 14 1E 02 00", "44 00 00 00 C0 14", "44 00 00 00 C0 16 1E 01 00 42 03 01 00",
          "1E 01 00 42 01 90 01", "1E 01 00 41 7C 01 1E 02 00 03"}) {
        const std::vector<uint8_t> bytes = Hex(sBytes);
        const Formula formula(bytes.data(), static_cast<uint16_t>(bytes.size()), nullptr);
        EXPECT_EQ(formula.GetNumToken(), 0u) << sBytes;
        EXPECT_EQ(formula.ToString(nullptr), "=") << sBytes;
    }
}

TEST(FormulaEncode, DecodingStepsOverAttributesAndReadsEveryClass)
{
    // The attribute 19 02 has two bytes of data and gives no token, so only the integer after it
    // remains.
    const std::vector<uint8_t> skipsIf = Hex("19 02 00 00 1E 01 00");
    EXPECT_EQ(DescribeTokens(Formula(skipsIf.data(), static_cast<uint16_t>(skipsIf.size()), nullptr)),
              (std::vector<std::string>{"1"}));
    // CHOOSE(A1,1,2) with its jump table and the jumps out of each case.
    const std::vector<uint8_t> choose =
        Hex("44 00 00 00 C0 19 04 02 00 06 00 0D 00 14 00 1E 01 00 19 08 0A 00 "
            "1E 02 00 19 08 03 00 42 03 64 00");
    // The count after 19 04 is 2, but the table holds 3 offsets of 2 bytes each (06, 0D, 14).
    // Stepping over 4 bytes instead of 6 would read the last offset as a ptg.
    EXPECT_EQ(DescribeTokens(Formula(choose.data(), static_cast<uint16_t>(choose.size()), nullptr)),
              (std::vector<std::string>{"A1", "1", "2", "CHOOSE/3"}));
    // Other programs write the value and array classes of the same ptgs.
    const std::vector<uint8_t> classes =
        Hex("24 00 00 00 C0 64 01 00 00 C0 45 00 00 01 00 00 C0 00 C0 21 18 00 62 03 04 00");
    // The call 21 18 00 carries no argument count, so the 1 in ABS/1 has to come from the function
    // itself, while 62 brings its count of 3 along.
    EXPECT_EQ(DescribeTokens(Formula(classes.data(), static_cast<uint16_t>(classes.size()), nullptr)),
              (std::vector<std::string>{"A1", "A2", "A1:A2", "ABS/1", "SUM/3"}));
}

// An empty token list means that the bytes must be refused as a whole.
struct DecodeCase {
    std::string sBytes;
    std::vector<std::string> tokens;
};

// Other programs write a negative constant as the number and a unary minus.
TEST(FormulaEncode, AUnaryMinusOfANumberReadsAsTheNegativeNumber)
{
    // The minus folds into the number just before it, and the result is a floating-point token
    // even for an integer. Two of them turn 1 into -1 and back to num:1, not to the integer 1, and
    // zero keeps its sign. In the last case a blank stands between number and minus, which already
    // prevents the folding.
    const std::vector<DecodeCase> cases = {
        {"44 00 00 00 C0 1E 01 00 13 05", {"A1", "num:-1", "*"}},
        {"1F 00 00 00 00 00 00 04 40 13 42 01 18 00", {"num:-2.5", "ABS/1"}},
        {"1E 01 00 13 13", {"num:1"}},
        {"1E 00 00 13", {"num:-0"}},
        // The minus of a reference or an expression has no token: -A1 must not read as A1.
        {"44 00 00 00 C0 13 1E 01 00 03", {}},
        {"1E 01 00 1E 02 00 03 15 13", {}},
        {"13 1E 01 00", {}},
        {"1E 01 00 19 40 00 01 13", {}},
    };
    for (const DecodeCase& decodeCase : cases) {
        const std::vector<uint8_t> bytes = Hex(decodeCase.sBytes);
        EXPECT_EQ(DescribeTokens(Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), nullptr)),
                  decodeCase.tokens)
            << decodeCase.sBytes;
    }
}

TEST(FormulaEncode, AnExpressionTooLongForARecordFailsBeforeAllocating)
{
    // The limit is 8224 - 22 = 8202 bytes.
    std::string sLong = "=1";
    // "=1" takes 3 bytes and each "&1" adds 4, so 1400 rounds stay below the limit and the 700
    // further ones below go past it: 3 + 2100 * 4 = 8403.
    for (int i = 0; i < 1400; ++i)
        sLong += "&1";
    const Formula longFormula(sLong, nullptr);
    ASSERT_EQ(longFormula.GetNumToken(), 2801u);  // 1401 integers of 3 bytes and 1400 operators: 5603 bytes
    EXPECT_NO_THROW(Encode(longFormula));
    std::string sTooLong = sLong;
    for (int i = 0; i < 700; ++i)
        sTooLong += "&1";
    const Formula tooLong(sTooLong, nullptr);
    ASSERT_EQ(tooLong.GetNumToken(), 4201u);  // 8403 bytes
    // Starts at 1 so that the 0 checked below proves that the failing call reset it.
    uint16_t nSize = 1;
    EXPECT_THROW(tooLong.ToParsedExpression(&nSize, nullptr), std::runtime_error);
    EXPECT_EQ(nSize, 0);
}

}  // namespace

// Left to right as written, with a parenthesis (15) wherever a reader that
// parses the rebuilt text with the usual precedence would otherwise group
// differently.
TEST(FormulaEncode, ParenthesisesWhatPrecedenceWouldRegroup)
{
    // Parsing ignores precedence, so 1+2*3 means (1+2)*3 and the sum needs a 15 before the 3 is
    // read. 1*2+3 groups the same either way and gets none, and in ABS(1+2)*3 the call already
    // encloses the sum. In 1+2*3/4 one parenthesis is enough, because * and / rank equally.
    const std::vector<EncodeCase> cases = {
        {"=1+2*3", "1E 01 00 1E 02 00 03 15 1E 03 00 05"},
        {"=1*2+3", "1E 01 00 1E 02 00 05 1E 03 00 03"},
        {"=1-2-3", "1E 01 00 1E 02 00 04 1E 03 00 04"},
        {"=1-(2-3)", "1E 01 00 1E 02 00 1E 03 00 04 15 04"},
        {"=2*3^2", "1E 02 00 1E 03 00 05 15 1E 02 00 07"},
        {"=1=2&3", "1E 01 00 1E 02 00 0B 15 1E 03 00 08"},
        {"=1&2<3", "1E 01 00 1E 02 00 08 1E 03 00 09"},
        {"=1+2*3/4", "1E 01 00 1E 02 00 03 15 1E 03 00 05 1E 04 00 06"},
        {"=1+2^3", "1E 01 00 1E 02 00 03 15 1E 03 00 07"},
        {"=ABS(1+2)*3", "1E 01 00 1E 02 00 03 42 01 18 00 1E 03 00 05"},
        {"=1 +\n2*3", "1E 01 00 19 40 01 01 1E 02 00 19 40 00 01 03 15 1E 03 00 05"},
    };
    for (const EncodeCase& encodeCase : cases)
        EXPECT_EQ(Encode(Formula(encodeCase.sText, nullptr)), Hex(encodeCase.sBytes)) << encodeCase.sText;
}
