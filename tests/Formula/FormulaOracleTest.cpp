#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Formula/Formula.h"
#include "Formula/TokenDescription.h"
#include "TestSupport.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;

namespace {

struct OracleCase {
    std::string sXlwtText;
    std::string sPrinted;
};

// Formulas as another program writes them: with operator precedence, the
// reference and value classes of the ptgs, fixed-count calls and the
// attributes of IF and SUM. They must print with their meaning and read back.
TEST(FormulaOracle, ReadsTheFormulasXlwtWrites)
{
    const std::vector<OracleCase> cases = {
        {"1+2*3", "=1+(2*3)"},
        {"SUM(A1:B2)*2", "=SUM(A1:B2)*2"},
        {"IF(A1>0,B3,\"x\")", "=IF(A1>0,B3,\"x\")"},
        {"ROUND(A1,2)", "=ROUND(A1,2)"},
        {"'Other Sheet'!A1+1", "='Other Sheet'!A1+1"},
        {"CONCATENATE(\"a\",\"b\")", "=CONCATENATE(\"a\",\"b\")"},
        {"PI()", "=PI()"},
        {"2^3-1", "=2^3-1"},
        {"A1-(B1-C1)", "=A1-(B1-C1)"},
        {"TRUE", "=TRUE"},
        {"MAX($A$1:B$9)/3.5", "=MAX($A$1:B$9)/3.5"},
        {"ABS(-2.5)*-1", "=ABS(-2.5)*-1"},
        // The minus of a reference has no token: no part of the formula may stand for it.
        {"-A1", "="},
        {"B1*-A1+1", "="},
        {"A1%", "="},
    };
    std::vector<std::string> texts;
    for (const OracleCase& oracleCase : cases)
        texts.push_back(oracleCase.sXlwtText);
    std::istringstream lines(TestSupport::RunPythonTool("xlwt_formula_bytes.py", texts));

    Workbook workbook;
    workbook.CreateWorksheet()->SetName("Other Sheet");
    WorksheetImplementation* pContext = workbook.GetWorksheetByIndex(0)->GetImplementation();
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();
    // xlwt's EXTERNSHEET: entry 0 names no worksheet, entry 1 the second one.
    pGlobals->GetWorksheetRangeIndex(0xFFFE, 0xFFFE);
    pGlobals->GetWorksheetRangeIndex(1, 1);

    for (const OracleCase& oracleCase : cases) {
        std::string sHex;
        ASSERT_TRUE(std::getline(lines, sHex)) << oracleCase.sXlwtText;
        const std::vector<uint8_t> bytes = TestSupport::Hex(sHex);
        const Formula decoded(bytes.data(), static_cast<uint16_t>(bytes.size()), pGlobals);
        EXPECT_EQ(decoded.ToString(pContext), oracleCase.sPrinted) << sHex;
        const Formula reparsed(oracleCase.sPrinted, pContext);
        EXPECT_EQ(TestSupport::DescribeMeaning(reparsed), TestSupport::DescribeMeaning(decoded)) << sHex;
    }
}

}  // namespace
