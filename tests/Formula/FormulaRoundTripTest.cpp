/*
 * Sends formulas through print, parse, print and parse, and compares the token lists along the
 * way. Hand-written text, hand-written bytes, random bytes and random text all end in
 * ExpectRoundTrip, which uses the fixture's workbook to resolve worksheet names and range indexes.
 * The random tests use fixed seeds, so a failing run can be repeated. The last test looks at
 * encoding instead: it empties the range table and checks which entries the encoder puts back.
 */
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Formula/Formula.h"
#include "Formula/FunctionTable.h"
#include "Formula/SpaceToken.h"
#include "Formula/Token.h"
#include "Formula/TokenDescription.h"
#include "TestSupport.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;
using TestSupport::DescribeMeaning;
using TestSupport::DescribeTokens;
using TestSupport::Hex;

namespace {

// Every save prints each formula and parses the text again, so printing and
// parsing must keep the meaning of any list, and a second pass must change nothing.
class FormulaRoundTrip : public ::testing::Test {
protected:
    // The names hold a space, a hyphen, an apostrophe, and a comma with parentheses and a double
    // quote, while S2 could be taken for a cell. The workbook already has one worksheet, Sheet1 at
    // index 0, so these five make six.
    void SetUp() override
    {
        m_workbook.CreateWorksheet()->SetName("Q1 Results");
        m_workbook.CreateWorksheet()->SetName("A-B");
        m_workbook.CreateWorksheet()->SetName("Bob's");
        m_workbook.CreateWorksheet()->SetName("S2");
        m_workbook.CreateWorksheet()->SetName("C,D(1)\"");
        m_pContext = m_workbook.GetWorksheetByIndex(0)->GetImplementation();
        m_pGlobals = m_workbook.GetWorkbookGlobals();
        // Enters every pair with first <= last of the six worksheets: 6+5+4+3+2+1 = 21 ranges.
        // Random bytes may then use any index below 21, so a change here must be matched in
        // NUM_WORKSHEET_RANGE.
        for (uint16_t nFirst = 0; nFirst < 6; ++nFirst) {
            for (uint16_t nLast = nFirst; nLast < 6; ++nLast)
                m_pGlobals->GetWorksheetRangeIndex(nFirst, nLast);
        }
    }

    void ExpectRoundTrip(const Formula& original, const std::string& sLabel)
    {
        // Two empty lists would compare equal and hide a formula that was not read at all. A
        // failure here leaves this helper but not the calling test, which is why the random loops
        // also look at HasFailure.
        ASSERT_GT(original.GetNumToken(), 0u) << sLabel;
        const std::string sFirstText = original.ToString(m_pContext);
        const Formula reparsed(sFirstText, m_pContext);
        // The first pass may add parentheses or change the class of a number, so just the meaning
        // is compared. From then on the list comes from printed text, and the second pass must
        // reproduce it token by token, blanks included.
        EXPECT_EQ(DescribeMeaning(reparsed), DescribeMeaning(original))
            << sLabel << " printed as " << sFirstText;
        const std::string sSecondText = reparsed.ToString(m_pContext);
        const Formula again(sSecondText, m_pContext);
        EXPECT_EQ(DescribeTokens(again), DescribeTokens(reparsed)) << sLabel << " printed as " << sSecondText;
    }

    // Whether the list evaluates to exactly one value, taking no more from the
    // stack than it holds.
    static bool IsOneValue(const Formula& formula)
    {
        // Tracks the height of the value stack without computing anything. For 1 2 + it goes 1, 2,
        // then 2 - 2 + 1 = 1, so the list is one value; 1 2 alone ends at 2 and is not.
        size_t nNumValue = 0;
        for (size_t i = 0; i < formula.GetNumToken(); ++i) {
            const Token& token = *formula.GetTokenByIndex(i);
            if (dynamic_cast<const SpaceToken*>(&token))
                continue;
            if (token.GetKind() != Token::KIND_OPERAND) {
                // The count is unsigned, so subtracting more than it holds would wrap to a huge
                // number instead of going below zero.
                if (nNumValue < token.GetNumArgument())
                    return false;
                nNumValue -= token.GetNumArgument();
            }
            ++nNumValue;
        }
        return nNumValue == 1;
    }

    Workbook m_workbook;
    // Both pointers are borrowed from m_workbook, are set in SetUp and must not be deleted here.
    WorksheetImplementation* m_pContext = nullptr;
    WorkbookGlobals* m_pGlobals = nullptr;
};

// Several texts hide a separator where the parser must not act on it: the comma and parentheses
// inside a quoted worksheet name, or the parentheses in the strings given to CONCATENATE. In
// "=-0.5--2" the first minus of the pair subtracts and the second belongs to the number.
TEST_F(FormulaRoundTrip, TextKeepsItsMeaning)
{
    // clang-format off
    const std::vector<std::string> texts = {
        "=1+2*3", "=(1+2)*(3+4)", "=SUM(A1:B20)*2", "=IF(A1>0,'Q1 Results'!B3,\"x\")", "=SUM('Q1 Results:S2'!A1:C9)",
        "='A-B'!A1-'Bob''s'!$C$4", "='S2'!A1&\"a\"\"b\"", "=ROUND(A1,-2)", "=A1*1e+06-1.5e-07", "=3.14159265*A1",
        "=1 + 2 +\n3", "=SUM( 1 , 2 )", "=IF(A1<>B1,TRUE(),FALSE)", "=A1>=1", "=-0.5--2", "=CONCATENATE(\"(\",\")\")",
        "=NOW()", "=ABS(ABS(ABS(-1)))", "=((1))", "=INDEX(A1:B2,1,2)+0.1", "=SUM('C,D(1)\"'!A1,1)",
    };
    // clang-format on
    for (const std::string& sText : texts)
        ExpectRoundTrip(Formula(sText, m_pContext), sText);
}

TEST_F(FormulaRoundTrip, ListsOfOtherProgramsKeepTheirMeaning)
{
    // The last list reads A1, 1, unary minus (13), times (05), 2.5, unary minus, minus (04), which
    // is A1*-1--2.5. In the list before it the call 42 03 takes a string, a bool and the product
    // 1*2 as its three arguments.
    const std::vector<std::string> byteSequences = {
        // 1 + 2 * 3, 1 - (2 - 3), (A1 * 2) ^ (B1 - C1), 2 * SUM(A1, B1 / 4)
        "1E 01 00 1E 02 00 1E 03 00 05 03",
        "1E 01 00 1E 02 00 1E 03 00 04 04",
        "44 00 00 00 C0 1E 02 00 05 44 00 00 01 C0 44 00 00 02 C0 04 07",
        "1E 02 00 44 00 00 00 C0 44 00 00 01 C0 1E 04 00 06 42 02 04 00 05",
        // numbers with more than six digits, negative ones, exponents
        "1F 6E 86 1B F0 F9 21 09 40 1F 00 00 00 00 00 00 04 C0 03",
        "1F 8D ED B5 A0 F7 C6 B0 3E 44 00 00 00 C0 04",
        // 3-D references to single worksheets and ranges of them, through the range table
        "5A 00 00 00 00 00 C0 3B 0C 00 00 00 09 00 00 C0 02 C0 42 01 04 00 03",
        "5A 09 00 02 00 01 00 5A 0C 00 00 00 00 C0 04",
        // blanks of every type, the value and array classes, fixed-count calls
        "19 40 02 01 1E 01 00 19 40 06 02 1E 02 00 19 40 03 01 03",
        "24 00 00 00 C0 41 18 00 64 01 00 00 C0 21 0F 00 05",
        // a string with quotes, a bool, a call of IF with an operator in its middle argument
        "17 03 01 61 00 22 00 62 00 1D 01 1E 01 00 1E 02 00 05 42 03 01 00",
        // negative constants as a number and a unary minus, as right operands too
        "44 00 00 00 C0 1E 01 00 13 05 1F 00 00 00 00 00 00 04 40 13 04",
    };
    for (const std::string& sBytes : byteSequences) {
        const std::vector<uint8_t> bytes = Hex(sBytes);
        // The 3-D tokens in the bytes hold indexes into the range table, so decoding needs the
        // globals that SetUp filled.
        ExpectRoundTrip(Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), m_pGlobals), sBytes);
    }
}

// Parsed-expression bytes of one well-formed expression as another program may
// write it: any nesting of operators, calls and parentheses, blanks of every
// type in front of any part, and references through the fixture's range table.
class RandomExpressionBytes {
public:
    // Must equal the number of ranges the fixture enters; the test that uses this class asserts it
    // before drawing any bytes.
    static constexpr uint32_t NUM_WORKSHEET_RANGE = 21;

    explicit RandomExpressionBytes(uint32_t nSeed) : m_random(nSeed) { }

    // The generator state carries on between calls, so each call draws a new expression from the
    // same seeded sequence.
    std::vector<uint8_t> Make()
    {
        m_bytes.clear();
        AddValue(0);
        return m_bytes;
    }

private:
    uint16_t Random16() { return static_cast<uint16_t>(m_random()); }
    // The low byte is the column, 0 to 255, and the top two bits are the relative flags; the bits
    // between stay zero. For example, 0xC001 is column B with both parts relative, and 0x0001 is
    // the same column with both absolute.
    uint16_t RandomColumnWord() { return static_cast<uint16_t>((m_random() % 256) | (m_random() % 4) << 14); }
    uint16_t RandomIxti() { return static_cast<uint16_t>(m_random() % NUM_WORKSHEET_RANGE); }

    void Add(std::initializer_list<uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes); }
    void Add16(uint16_t nValue) { Add({static_cast<uint8_t>(nValue), static_cast<uint8_t>(nValue >> 8)}); }

    void AddBlanks()
    {
        // One time in five, writes a space token of type 0 to 6 with a count of 1 to 3. SpaceToken
        // rejects other types and a count of zero.
        if (m_random() % 5 == 0)
            Add({0x19, 0x40, static_cast<uint8_t>(m_random() % 7), static_cast<uint8_t>(1 + m_random() % 3)});
    }

    void AddNumber()
    {
        uint64_t nBits = (static_cast<uint64_t>(m_random()) << 32) | m_random();
        double fValue = 0;
        std::memcpy(&fValue, &nBits, sizeof(fValue));
        // Random bits can form an infinity or a NaN, which no formula text can spell, so those are
        // replaced. Half of the finite ones are replaced too, by a 32-bit integer scaled by a
        // power of two from -80 to 39, to get more numbers of ordinary size.
        if (m_random() % 2 == 0 || !std::isfinite(fValue))
            fValue = std::ldexp(static_cast<double>(m_random()), static_cast<int>(m_random() % 120) - 80);
        std::memcpy(&nBits, &fValue, sizeof(nBits));
        m_bytes.push_back(0x1F);
        // Shifting writes the low byte first whatever the byte order of the machine.
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<uint8_t>(nBits >> (8 * i)));
    }

    void AddOperand()
    {
        AddBlanks();
        // clang-format off
        switch (m_random() % 9) {
        case 0: m_bytes.push_back(0x1E); Add16(Random16()); break;
        case 1: AddNumber(); break;
        case 2: AddNumber(); m_bytes.push_back(0x13); break;  // a negative constant
        // Three one-byte characters: a quote that has to be doubled in the text, then a comma or
        // parenthesis that must not end the argument or open a group.
        case 3: Add({0x17, 3, 0, 'a', '"', m_random() % 2 ? uint8_t(',') : uint8_t('(')}); break;
        case 4: Add({0x1D, static_cast<uint8_t>(m_random() % 2)}); break;
        case 5: m_bytes.push_back(0x44); Add16(Random16()); Add16(RandomColumnWord()); break;
        // Rows come before columns, first and last of each. The corners are drawn independently,
        // so the first may lie below or to the right of the last.
        case 6: m_bytes.push_back(0x25); Add16(Random16()); Add16(Random16()); Add16(RandomColumnWord()); Add16(RandomColumnWord()); break;
        case 7: m_bytes.push_back(0x5A); Add16(RandomIxti()); Add16(Random16()); Add16(RandomColumnWord()); break;
        default: m_bytes.push_back(0x3B); Add16(RandomIxti()); Add16(Random16()); Add16(Random16()); Add16(RandomColumnWord()); Add16(RandomColumnWord()); break;
        }
        // clang-format on
    }

    void AddCall(int nDepth)
    {
        unsigned nIndex = 0;
        do
            nIndex = m_random() % NUM_BUILT_IN_FUNCTION;
        while (std::string(GetFunctionName(nIndex)) == "???");
        const bool bBool = nIndex == 34 || nIndex == 35;  // TRUE() and FALSE() keep no arguments
        const int32_t nFixed = GetFunctionFixedArgumentCount(nIndex);
        // The 41 form writes no argument count, so it is used just when the table gives a fixed
        // count, and then with exactly that many arguments. The 42 form carries its count, here 0
        // to 3. Index 4, SUM, keeps to the 42 form.
        const bool bFixedForm = nFixed >= 0 && !bBool && nIndex != 4 && m_random() % 2 == 0;
        const uint32_t nNumArgument = bBool ? 0 : bFixedForm ? static_cast<uint32_t>(nFixed) : m_random() % 4;
        // Arguments go before the call itself, as the list is postfix.
        for (uint32_t i = 0; i < nNumArgument; ++i)
            AddValue(nDepth + 1);
        AddBlanks();
        if (bFixedForm) {
            m_bytes.push_back(0x41);
        } else {
            m_bytes.push_back(0x42);
            m_bytes.push_back(static_cast<uint8_t>(nNumArgument));
        }
        Add16(static_cast<uint16_t>(nIndex));
    }

    void AddValue(int nDepth)
    {
        // Beyond depth 5 an operand is forced, which ends the recursion. Above that, operands and
        // binary operators get two chances in six each, parentheses and calls one each.
        switch (nDepth > 5 ? 0 : m_random() % 6) {
        case 0:
        case 1:
            AddOperand();
            break;
        case 2:
        case 3:
            AddValue(nDepth + 1);
            AddValue(nDepth + 1);
            AddBlanks();
            // Gives 03 to 0E, the twelve binary operators from "+" to "<>". Both operands are
            // already written, so the list stays well formed.
            m_bytes.push_back(static_cast<uint8_t>(0x03 + m_random() % 12));
            break;
        case 4:
            AddValue(nDepth + 1);
            AddBlanks();
            m_bytes.push_back(0x15);
            break;
        default:
            AddCall(nDepth);
            break;
        }
    }

    std::mt19937 m_random;
    std::vector<uint8_t> m_bytes;
};

TEST_F(FormulaRoundTrip, RandomListsOfOtherProgramsKeepTheirMeaning)
{
    ASSERT_EQ(m_pGlobals->GetNumWorksheetRange(), RandomExpressionBytes::NUM_WORKSHEET_RANGE);
    RandomExpressionBytes random(20261226);
    for (int nRun = 0; nRun < 3000 && !HasFailure(); ++nRun) {
        const std::vector<uint8_t> bytes = random.Make();
        // Checked before the size is narrowed to 16 bits below, so an oversized list is skipped
        // rather than cut short.
        if (bytes.size() > Formula::MAX_PARSED_EXPRESSION_SIZE)
            continue;
        ExpectRoundTrip(Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), m_pGlobals),
                        testing::PrintToString(bytes));
    }
}

// Text that reads as one value, however odd its spelling, keeps its meaning
// through a print and a parse, and settles after that.
TEST_F(FormulaRoundTrip, RandomTextOfOneValueKeepsItsMeaning)
{
    // clang-format off
    static const std::vector<std::string> PIECES = {
        "1", "2.5", "-", "+", "*", "/", "^", "&", "<", ">", "=", "<>", ",", "(", ")", " ", "\n", "\"", "'",
        "A1", "$B$2", ":", "'Q1 Results'!", "S2!", "SUM(", "IF(", "ABS(", "TRUE", "TRUE(", "FALSE", "PI()", "x",
        "e", "1e+06", "1.5e-7", "70000", "-3",
    };
    // clang-format on
    std::mt19937 random(2612);
    // Counts the texts that really were checked. Most random strings are not one value, and
    // without the minimum at the end the test could pass having tried almost nothing.
    int nReadable = 0;
    for (int nRun = 0; nRun < 200000 && !HasFailure(); ++nRun) {
        std::string sText = "=";
        for (size_t nPieces = random() % 16; nPieces > 0; --nPieces)
            sText += PIECES[random() % PIECES.size()];
        // The constructor meets a lot of malformed text here and must not throw on it, since an
        // exception would fail the test.
        const Formula formula(sText, m_pContext);
        if (IsOneValue(formula)) {
            ++nReadable;
            ExpectRoundTrip(formula, sText);
        }
    }
    EXPECT_GT(nReadable, 1000);
}

TEST_F(FormulaRoundTrip, EncodingEntersWorksheetRangesInTheTable)
{
    WorkbookGlobals& globals = *m_workbook.GetWorkbookGlobals();
    // Drops the 21 ranges from SetUp, so that the indexes in the expected bytes start at 0.
    globals.ClearSaveTables();
    const Formula formula("='Q1 Results'!A1+Sheet1!A1+'Q1 Results'!B1", m_pContext);
    uint16_t nSize = 0;
    const std::unique_ptr<uint8_t[]> pData(formula.ToParsedExpression(&nSize, &globals));
    // Ranges are numbered in order of first use: 'Q1 Results' gets index 0 and Sheet1 index 1,
    // although their worksheet indexes are 1 and 0. The third reference uses index 0 again, so the
    // table ends with two entries.
    EXPECT_EQ(std::vector<uint8_t>(pData.get(), pData.get() + nSize),
              Hex("5A 00 00 00 00 00 C0 5A 01 00 00 00 00 C0 03 5A 00 00 00 00 01 C0 03"));
    ASSERT_EQ(globals.GetNumWorksheetRange(), 2u);
    EXPECT_EQ(globals.GetWorksheetRange(0).nFirstWorksheet, 1);
    EXPECT_EQ(globals.GetWorksheetRange(1).nFirstWorksheet, 0);
}

}  // namespace
