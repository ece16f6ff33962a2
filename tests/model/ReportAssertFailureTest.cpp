/*
 * Checks what happens when LK_ASSERT or LK_ASSERT_TEXT fails: by default a std::runtime_error
 * carries file, line and text, while a handler that returns non-zero lets execution continue.
 * CheckedValue supplies a check that passes below 10 and fails from 10 on. The last test covers
 * the conversions of numbers and characters to text.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "CarryOnAfterFailedChecks.h"
#include "model/ReportAssertFailure.h"
#include "model/ValueToText.h"

using namespace Ledgerkite;

namespace {

// Line of the check in CheckedValue, set on each call so that the expected message needs no fixed
// number.
uint32_t nCheckLine = 0;

int CheckedValue(int nValue)
{
    // The + 1 holds only while LK_ASSERT stands on the very next line. Anything put between the
    // two, even a comment, breaks the message test.
    nCheckLine = __LINE__ + 1;
    LK_ASSERT(nValue < 10);
    return nValue;
}

}  // namespace

TEST(ReportAssertFailure, FailedCheckThrowsWithFileLineAndExpression)
{
    try {
        CheckedValue(12);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "ReportAssertFailureTest.cpp(" + UnsignedToString(nCheckLine) +
                                                 "): error Assert Failure: 'nValue < 10'\n");
    }
    EXPECT_EQ(CheckedValue(3), 3);
}

TEST(ReportAssertFailure, CheckWithExplicitTextReportsThatText)
{
    // The pointer is not dereferenced: the text is reported as written, not evaluated.
    const int* pValue = nullptr;
    try {
        LK_ASSERT_TEXT(pValue != nullptr, "pValue->IsValid()");
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        std::string sText = error.what();
        EXPECT_NE(sText.find("): error Assert Failure: 'pValue->IsValid()'\n"), std::string::npos) << sText;
    }
}

TEST(ReportAssertFailure, NonZeroHandlerLetsTheCheckFallThrough)
{
    // While this object is in place, a failed check is counted and CheckedValue goes on to its
    // return, so 12 comes back. The count is read before the direct call below and covers that one
    // check.
    TestSupport::CarryOnAfterFailedChecks carryOn;
    EXPECT_EQ(CheckedValue(12), 12);
    EXPECT_EQ(carryOn.GetFailedChecks(), 1);
    EXPECT_EQ(ReportAssertFailure("x", "f.cpp", 1, "%d", 5), 1);
}

// Called directly, the function returns 0 instead of throwing, with or without a format; a null
// format is allowed.
TEST(ReportAssertFailure, DefaultHandlerReturnsZero)
{
    EXPECT_EQ(ReportAssertFailure("x", "f.cpp", 1, nullptr), 0);
    EXPECT_EQ(ReportAssertFailure("x", "f.cpp", 1, "%s", "message"), 0);
}

// 4294967295 is the 32-bit maximum. %g keeps six significant digits, so 1e6 already switches to
// exponent form.
TEST(ValueToText, Conversions)
{
    EXPECT_EQ(UnsignedToString(0), "0");
    EXPECT_EQ(UnsignedToString(4294967295u), "4294967295");
    EXPECT_EQ(UnsignedToString(1000), "1000");
    EXPECT_EQ(FormatUint16(65535, "%u"), "65535");
    EXPECT_EQ(FormatUnsigned(4294967295u, "%u"), "4294967295");
    EXPECT_EQ(FormatDouble(2.5, "%g"), "2.5");
    EXPECT_EQ(FormatDouble(1e6, "%g"), "1e+06");
    EXPECT_EQ(MakeCharString('"'), "\"");
}
