#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Formula/Formula.h"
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
class FormulaRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_workbook.CreateWorksheet()->SetName("Q1 Results");
        m_workbook.CreateWorksheet()->SetName("A-B");
        m_workbook.CreateWorksheet()->SetName("Bob's");
        m_workbook.CreateWorksheet()->SetName("S2");
        m_workbook.CreateWorksheet()->SetName("C,D(1)\"");
        m_pContext = m_workbook.GetWorksheetByIndex(0)->GetImplementation();
        m_pGlobals = m_workbook.GetWorkbookGlobals();
        for (uint16_t nFirst = 0; nFirst < 6; ++nFirst) {
            for (uint16_t nLast = nFirst; nLast < 6; ++nLast)
                m_pGlobals->GetWorksheetRangeIndex(nFirst, nLast);
        }
    }

    void ExpectRoundTrip(const Formula& original, const std::string& sLabel)
    {
        ASSERT_GT(original.GetNumToken(), 0u) << sLabel;
        const std::string sFirstText = original.ToString(m_pContext);
        const Formula reparsed(sFirstText, m_pContext);
        EXPECT_EQ(DescribeMeaning(reparsed), DescribeMeaning(original)) << sLabel << " printed as " << sFirstText;
        const std::string sSecondText = reparsed.ToString(m_pContext);
        const Formula again(sSecondText, m_pContext);
        EXPECT_EQ(DescribeTokens(again), DescribeTokens(reparsed)) << sLabel << " printed as " << sSecondText;
    }

    Workbook m_workbook;
    WorksheetImplementation* m_pContext = nullptr;
    WorkbookGlobals* m_pGlobals = nullptr;
};

TEST_F(FormulaRoundTripTest, TextKeepsItsMeaning)
{
    const std::vector<std::string> texts = {
        "=1+2*3", "=(1+2)*(3+4)", "=SUM(A1:B20)*2", "=IF(A1>0,'Q1 Results'!B3,\"x\")", "=SUM('Q1 Results:S2'!A1:C9)",
        "='A-B'!A1-'Bob''s'!$C$4", "='S2'!A1&\"a\"\"b\"", "=ROUND(A1,-2)", "=A1*1e+06-1.5e-07", "=3.14159265*A1",
        "=1 + 2 +\n3", "=SUM( 1 , 2 )", "=IF(A1<>B1,TRUE(),FALSE)", "=A1>=1", "=-0.5--2", "=CONCATENATE(\"(\",\")\")",
        "=NOW()", "=ABS(ABS(ABS(-1)))", "=((1))", "=INDEX(A1:B2,1,2)+0.1", "=SUM('C,D(1)\"'!A1,1)",
    };
    for (const std::string& sText : texts)
        ExpectRoundTrip(Formula(sText, m_pContext), sText);
}

TEST_F(FormulaRoundTripTest, ListsOfOtherProgramsKeepTheirMeaning)
{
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
        ExpectRoundTrip(Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), m_pGlobals), sBytes);
    }
}

TEST_F(FormulaRoundTripTest, EncodingEntersWorksheetRangesInTheTable)
{
    WorkbookGlobals& globals = *m_workbook.GetWorkbookGlobals();
    globals.ClearSaveTables();
    const Formula formula("='Q1 Results'!A1+Sheet1!A1+'Q1 Results'!B1", m_pContext);
    uint16_t nSize = 0;
    const std::unique_ptr<uint8_t[]> pData(formula.ToParsedExpression(&nSize, &globals));
    EXPECT_EQ(std::vector<uint8_t>(pData.get(), pData.get() + nSize),
              Hex("5A 00 00 00 00 00 C0 5A 01 00 00 00 00 C0 03 5A 00 00 00 00 01 C0 03"));
    ASSERT_EQ(globals.GetNumWorksheetRange(), 2u);
    EXPECT_EQ(globals.GetWorksheetRange(0).nFirstWorksheet, 1);
    EXPECT_EQ(globals.GetWorksheetRange(1).nFirstWorksheet, 0);
}

}  // namespace
