/*
 * Checks the text that formulas print, starting from token bytes, from text with blanks and from
 * single doubles. The doubles are also parsed back from their text, so printing and parsing must
 * agree on one spelling. The last test changes the numeric locale of the whole process and
 * restores "C" before it checks its results.
 */
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Formula/Formula.h"
#include "Formula/NumToken.h"
#include "TestSupport.h"
#include "model/ValueToText.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

std::string PrintBytes(const std::string& sHex)
{
    const std::vector<uint8_t> bytes = Hex(sHex);
    return Formula(bytes.data(), static_cast<uint16_t>(bytes.size()), nullptr).ToString(nullptr);
}

struct PrintCase {
    std::string sBytes;
    std::string sText;
};

TEST(FormulaPrint, PrintsTokenListsFromBytes)
{
    // Bytes are in postfix order: in the second case 1, 2 and 3 are pushed, 05 multiplies the top
    // two and 03 adds, which gives 1+(2*3). Broken lists must still print: two values with no
    // operator give "=1", and a call that wants three arguments but finds two gives "=".
    const std::vector<PrintCase> cases = {
        {"1E 01 00 1E 02 00 03", "=1+2"},
        // Another program's 1 + 2 * 3: the right operand keeps its grouping.
        {"1E 01 00 1E 02 00 1E 03 00 05 03", "=1+(2*3)"},
        {"1E 01 00 1E 02 00 03 15 1E 03 00 05", "=(1+2)*3"},
        {"1E 01 00 1E 02 00 1E 03 00 04 04", "=1-(2-3)"},
        {"1E 01 00 1E 02 00", "=1"},
        {"03", "="},
        {"1E 01 00 1E 02 00 42 03 01 00", "="},
        {"1E 01 00 19 40 00 01 1E 02 00 19 40 00 01 03", "=1 + 2"},
        {"44 00 00 00 C0 19 40 04 02 42 01 04 00", "=SUM(A1  )"},
        {"19 40 01 02 1E 01 00", "=\n\n1"},
        {"42 00 22 00", "=TRUE()"},
        {"41 13 00", "=PI()"},
        {"1D 00", "=FALSE"},
        {"17 03 01 61 00 22 00 62 00", "=\"a\"\"b\""},
        {"17 00 00", "=\"\""},
        {"44 02 00 01 C0 44 02 00 01 00 0B", "=B3=$B$3"},
        {"25 00 00 09 00 00 C0 01 C0 19 10 00 00", "=SUM(A1:B10)"},
        {"", "="},
    };
    for (const PrintCase& printCase : cases)
        EXPECT_EQ(PrintBytes(printCase.sBytes), printCase.sText) << printCase.sBytes;
}

TEST(FormulaPrint, PrintsTheBlanksOfTextWhereTheyWere)
{
    const std::vector<std::string> texts = {
        "=1 + 2 + 3", "=SUM( 1 )", "=IF(A1 >= 1,\n2,3 )", "=(1+2 )*3", "= 1",
    };
    for (const std::string& sText : texts)
        EXPECT_EQ(Formula(sText, nullptr).ToString(nullptr), sText);
}

struct NumberCase {
    double fValue;
    std::string sText;
};

TEST(FormulaPrint, NumbersPrintInTheShortestTextThatReadsBack)
{
    // Six digits are enough for most rows, so 1e6 turns to an exponent while 100000 does not; 1.0
    // / 3 needs sixteen digits to read back as the same double.
    const std::vector<NumberCase> cases = {
        {0.5, "0.5"},
        {2.0, "2"},
        {-1.5, "-1.5"},
        {100000, "100000"},
        {1e6, "1e+06"},
        {3.14159265, "3.14159265"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1.5e-7, "1.5e-07"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
    };
    for (const NumberCase& numberCase : cases) {
        EXPECT_EQ(NumToken(numberCase.fValue).ToString(nullptr), numberCase.sText);
        const Formula reread("=" + numberCase.sText, nullptr);
        // A negative number such as -1.5 must come back as one token, not as a minus and a number.
        // The assertion also guards the access to token 0 below.
        ASSERT_EQ(reread.GetNumToken(), 1u) << numberCase.sText;
        EXPECT_EQ(reread.GetTokenByIndex(0)->ToString(nullptr), numberCase.sText);
    }
}

// Builds a German locale (decimal comma) in a temporary directory and makes
// it the numeric locale; false when the system cannot build one.
bool UseDecimalCommaLocale()
{
    const std::string sDirectory = TestSupport::TemporaryPath("locales");
    std::filesystem::create_directories(sDirectory);
    if (!TestSupport::RunProgramAndWait(
             {"localedef", "-i", "de_DE", "-f", "UTF-8", sDirectory + "/de_DE.UTF-8"})
             .Succeeded())
        return false;
    // LOCPATH tells the C library where to look for locales, so it has to be set before setlocale
    // searches for the name.
    setenv("LOCPATH", sDirectory.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(FormulaPrint, NumbersIgnoreTheCLocale)
{
    if (!UseDecimalCommaLocale())
        GTEST_SKIP() << "localedef cannot build a locale with a decimal comma";
    // Both texts are made while the locale is in force and compared after the reset. The "2,5"
    // shows that the decimal comma really applied; without it the second check would prove
    // nothing.
    const std::string sLocaleText = FormatDouble(2.5, "%g");
    const std::string sPrinted = Formula("=2.5*A1+1e-07", nullptr).ToString(nullptr);
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(sLocaleText, "2,5");  // the locale was in force
    EXPECT_EQ(sPrinted, "=2.5*A1+1e-07");
}

}  // namespace
