#include <algorithm>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarryOnAfterFailedChecks.h"
#include "Formula/Formula.h"
#include "Formula/TokenDescription.h"
#include "model/Workbook.h"
#include "model/WorkbookGlobals.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

using namespace Ledgerkite;
using TestSupport::DescribeTokens;

namespace {

class FormulaHostileInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_workbook.CreateWorksheet()->SetName("My Sheet");
        m_pContext = m_workbook.GetWorksheetByIndex(0)->GetImplementation();
        m_pGlobals = m_workbook.GetWorkbookGlobals();
        m_pGlobals->GetWorksheetRangeIndex(0, 1);
    }

    Workbook m_workbook;
    WorksheetImplementation* m_pContext = nullptr;
    WorkbookGlobals* m_pGlobals = nullptr;
};

// Bytes drawn mostly from the ptg codes the reader knows, so that many
// sequences get deep into the records before they break.
std::vector<uint8_t> RandomParsedExpression(std::mt19937& random)
{
    static const uint8_t KNOWN[] = {0x03, 0x05, 0x0E, 0x13, 0x15, 0x17, 0x19, 0x1D, 0x1E,
                                    0x1F, 0x25, 0x3A, 0x3B, 0x41, 0x42, 0x44, 0x5A, 0x24,
                                    0x65, 0x7B, 0x21, 0x62, 0x00, 0x01, 0x40};
    std::vector<uint8_t> bytes(random() % 40);
    for (uint8_t& nByte : bytes)
        nByte = random() % 3 == 0 ? static_cast<uint8_t>(random()) : KNOWN[random() % sizeof(KNOWN)];
    return bytes;
}

void DecodePrintAndEncode(const std::vector<uint8_t>& bytes, WorkbookGlobals* pGlobals,
                          WorksheetImplementation* pContext)
{
    // Exactly the bytes given, so that the sanitizer sees any read past them.
    std::unique_ptr<uint8_t[]> pExact(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), pExact.get());
    const Formula formula(pExact.get(), static_cast<uint16_t>(bytes.size()), pGlobals);
    const Formula reparsed(formula.ToString(pContext), pContext);
    uint16_t nSize = 0;
    delete[] reparsed.ToParsedExpression(&nSize, pGlobals);
}

TEST_F(FormulaHostileInput, DamagedBytesAreRefusedOrRead)
{
    std::mt19937 random(20261226);
    for (int nRun = 0; nRun < 20000; ++nRun) {
        try {
            DecodePrintAndEncode(RandomParsedExpression(random), m_pGlobals, m_pContext);
        } catch (const std::exception&) {
            // A failed check (or a UTF-16 error in a string) refuses the bytes.
        }
    }
}

// A handler that lets failed checks carry on must not turn damage into a read
// past the bytes, a crash or an endless loop.
TEST_F(FormulaHostileInput, DamagedBytesAreSafeWhenChecksCarryOn)
{
    const TestSupport::CarryOnAfterFailedChecks carryOn;
    std::mt19937 random(122620);
    for (int nRun = 0; nRun < 20000; ++nRun) {
        try {
            DecodePrintAndEncode(RandomParsedExpression(random), m_pGlobals, m_pContext);
            DecodePrintAndEncode(RandomParsedExpression(random), nullptr, m_pContext);
        } catch (const std::exception&) {
            // What the standard library and UTF8-CPP throw still passes through.
        }
    }
}

std::string RandomText(std::mt19937& random)
{
    static const std::vector<std::string> PIECES = {
        "1",  "2.5", "-",  "+",    "*",     "/",  "^",     "&",        "<",      ">",    "=",
        "<>", ",",   "(",  ")",    " ",     "\n", "\"",    "'",        "A1",     "$B$2", ":",
        "!",  "SUM", "IF", "TRUE", "FALSE", "e",  "1e+06", "My Sheet", "Sheet1", "PI()", "x",
    };
    std::string sText = "=";
    const size_t nPieces = random() % 24;
    for (size_t i = 0; i < nPieces; ++i)
        sText += PIECES[random() % PIECES.size()];
    return sText;
}

TEST_F(FormulaHostileInput, AnyTextParsesAndSettlesAfterOnePrint)
{
    std::mt19937 random(1226);
    for (int nRun = 0; nRun < 20000; ++nRun) {
        const std::string sText = RandomText(random);
        const Formula first(sText, m_pContext);
        const Formula second(first.ToString(m_pContext), m_pContext);
        const Formula third(second.ToString(m_pContext), m_pContext);
        ASSERT_EQ(DescribeTokens(third), DescribeTokens(second)) << sText;
    }
}

}  // namespace
