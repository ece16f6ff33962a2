// Parses, prints and encodes 100 000 formulas of mixed shapes (ranges, calls,
// references to other worksheets, 3-D ranges, nested calls, strings, numbers),
// decodes the encoded bytes again as a load would, and prints the formulas per
// second of each step.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchmarkClock.h"
#include "Formula/Formula.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;

namespace {

const size_t NUM_FORMULA = 100000;

// The shapes, varied by row so that no two neighbouring texts are equal.
std::string MakeFormulaText(size_t nIndex)
{
    // Rows run from 1 to 60000, and the ranges of case 0 end at 60019 at most, within the 65536
    // rows of an .xls worksheet. Index 60000 repeats the text of index 0, since 60000 is also a
    // multiple of 6.
    const std::string sRow = std::to_string(nIndex % 60000 + 1);
    switch (nIndex % 6) {
    case 0:
        // Index 6 gives =SUM(A7:B26)*2.
        return "=SUM(A" + sRow + ":B" + std::to_string(nIndex % 60000 + 20) + ")*2";
    case 1:
        return "=IF(A" + sRow + ">0,Sheet2!B" + sRow + ",\"x\")";
    case 2:
        // The quotes are needed because the second worksheet name contains a space; they enclose
        // both ends of the 3-D range.
        return "=SUM('Sheet1:Q1 Results'!A1:C" + sRow + ")+AVERAGE(Sheet2!C1:C9)";
    case 3:
        return "=ROUND(ABS(MAX(A" + sRow + ",B" + sRow + ",-2.5)*1.5e-07),-2)";
    case 4:
        // A doubled quote stands for one quote inside a formula string: index 4 gives "Row ""5""",
        // whose value is Row "5".
        return "=CONCATENATE(\"Row \"\"" + sRow + "\"\"\",TEXT(A" + sRow + ",\"0.00\"))";
    default:
        // This shape mixes spaces around operators, TRUE() written as a call and FALSE as a bare
        // constant.
        return "=(A" + sRow + " + B" + sRow + ") / 3.14159265 - IF(C" + sRow + "<>1,TRUE(),FALSE)";
    }
}

void PrintRate(const char* szStep, double fSeconds)
{
    // The rate covers all NUM_FORMULA formulas, so each step must handle the full set: 0.25 s
    // prints as 400000 formulas/s.
    std::printf("%-7s %10.0f formulas/s  (%.3f s for %zu)\n", szStep, NUM_FORMULA / fSeconds, fSeconds,
                NUM_FORMULA);
}

}  // namespace

int main()
{
    Workbook workbook;
    workbook.CreateWorksheet();
    // Case 2 refers to this name and cases 1 and 2 to Sheet2, so the worksheets are set up before
    // the first formula is parsed.
    workbook.CreateWorksheet()->SetName("Q1 Results");
    WorksheetImplementation* pContext = workbook.GetWorksheetByIndex(0)->GetImplementation();
    WorkbookGlobals* pGlobals = workbook.GetWorkbookGlobals();

    // The texts are made in advance so that building strings does not count as parsing.
    std::vector<std::string> texts;
    texts.reserve(NUM_FORMULA);
    for (size_t i = 0; i < NUM_FORMULA; ++i)
        texts.push_back(MakeFormulaText(i));

    // The parsed formulas are kept for the print and encode steps. Reserving keeps regrowth of the
    // vector out of the timing.
    std::vector<std::unique_ptr<Formula>> formulas;
    formulas.reserve(NUM_FORMULA);
    auto start = std::chrono::steady_clock::now();
    for (const std::string& sText : texts)
        formulas.push_back(std::make_unique<Formula>(sText, pContext));
    PrintRate("parse", SecondsSince(start));

    // Summing the sizes and printing the total gives each result a use, so the work cannot be
    // dropped as dead code.
    size_t nPrintedBytes = 0;
    start = std::chrono::steady_clock::now();
    for (const std::unique_ptr<Formula>& pFormula : formulas)
        nPrintedBytes += pFormula->ToString(pContext).size();
    PrintRate("print", SecondsSince(start));

    size_t nEncodedBytes = 0;
    std::vector<std::vector<uint8_t>> encoded;
    encoded.reserve(NUM_FORMULA);
    start = std::chrono::steady_clock::now();
    for (const std::unique_ptr<Formula>& pFormula : formulas) {
        uint16_t nSize = 0;
        // The caller owns the returned array, and the unique_ptr frees it with delete[] at the end
        // of each pass.
        const std::unique_ptr<uint8_t[]> pData(pFormula->ToParsedExpression(&nSize, pGlobals));
        // The bytes are copied for the decode step, and this copy counts towards the encode time.
        encoded.emplace_back(pData.get(), pData.get() + nSize);
        nEncodedBytes += nSize;
    }
    PrintRate("encode", SecondsSince(start));

    size_t nDecodedTokens = 0;
    start = std::chrono::steady_clock::now();
    // Each decoded formula is a temporary, so its destruction is timed here, whereas the parse
    // step keeps its formulas alive.
    for (const std::vector<uint8_t>& bytes : encoded)
        nDecodedTokens += Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), pGlobals).GetNumToken();
    PrintRate("decode", SecondsSince(start));

    // A parsed formula without tokens counts as unread. The number is only printed and does not
    // change the exit code.
    size_t nUnread = 0;
    for (const std::unique_ptr<Formula>& pFormula : formulas)
        nUnread += pFormula->GetNumToken() == 0 ? 1 : 0;
    std::printf(
        "%zu bytes of text printed, %zu bytes of parsed expression, %zu tokens decoded, %u worksheet ranges, "
        "%zu unread\n",
        nPrintedBytes, nEncodedBytes, nDecodedTokens, pGlobals->GetNumWorksheetRange(), nUnread);
    return 0;
}
