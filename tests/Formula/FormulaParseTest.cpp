/*
 * Parses formula text without a worksheet context and compares the tokens with expected
 * descriptions. Tokens are in postfix order and operators group strictly from left to right,
 * without precedence. Text that can't be parsed does not throw here: it gives a formula without
 * tokens that prints as "=". The later tests pin the limits on blanks, nesting, arguments and
 * string length from both sides.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Formula/Formula.h"
#include "Formula/Token.h"
#include "Formula/TokenDescription.h"

using namespace Ledgerkite;
using TestSupport::DescribeTokens;

namespace {

// In the descriptions a bare number is an integer token and "num:" a floating-point one, "SUM/1"
// is a call with its argument count, and "space(0,2)" is a run of blanks with its type and count.
struct ParseCase {
    std::string sText;
    std::vector<std::string> tokens;
};

std::vector<std::string> TokensOf(const std::string& sText)
{
    return DescribeTokens(Formula(sText, nullptr));
}

TEST(FormulaParse, GivesTheTokensInLeftToRightOrder)
{
    // 65535 is the largest integer token, so 70000 becomes a floating-point number. A minus where
    // an operand is expected belongs to the number, so in 1--2 the first is the operator and the
    // second the sign. A blank after the last operand is dropped, but a formula of blanks alone
    // keeps them.
    const std::vector<ParseCase> cases = {
        {"=1+2*3", {"1", "2", "+", "3", "*"}},
        {"=(1+2)*3", {"1", "2", "+", "paren/1", "3", "*"}},
        {"=(1+2)*(3+4)", {"1", "2", "+", "paren/1", "3", "4", "+", "paren/1", "*"}},
        {"=SUM(A1)+SUM(B1)", {"A1", "SUM/1", "B1", "SUM/1", "+"}},
        {"=IF(A1=1,B1<=5,0)", {"A1", "1", "=", "B1", "5", "<=", "0", "IF/3"}},
        {"=1 + 2 + 3", {"1", "space(0,1)", "2", "space(0,1)", "+", "space(0,1)", "3", "space(0,1)", "+"}},
        {"=SUM( 1 )", {"space(0,1)", "1", "space(4,1)", "SUM/1"}},
        {"=SUM()", {"SUM/0"}},
        {"=PI()", {"PI/0"}},
        {"=65535", {"65535"}},
        {"=70000", {"num:70000"}},
        {"=007", {"7"}},
        {"=-5", {"num:-5"}},
        {"=1.5", {"num:1.5"}},
        {"=1.", {"num:1"}},
        {"=1e5", {"num:100000"}},
        {"=1e+06", {"num:1e+06"}},
        {"=1.5e-07", {"num:1.5e-07"}},
        {"=A1*1e+06", {"A1", "num:1e+06", "*"}},
        {"=1e-07-1", {"num:1e-07", "1", "-"}},
        {"=ROUND(A1,-2)", {"A1", "num:-2", "ROUND/2"}},
        {"=1--2", {"1", "num:-2", "-"}},
        {"=1- -2", {"1", "space(0,1)", "num:-2", "-"}},
        {"=TRUE", {"TRUE"}},
        {"=TRUE()", {"TRUE()"}},
        {"=FALSE()", {"FALSE()"}},
        {"=\"a\"\"b\"", {"\"a\"\"b\""}},
        {"=\"a,b)\"&\"(\"", {"\"a,b)\"", "\"(\"", "&"}},
        {"=A1<>B1", {"A1", "B1", "<>"}},
        {"=A1>=1", {"A1", "1", ">="}},
        {"=$B$3:C4", {"$B$3:C4"}},
        {"=1+2)", {"1"}},
        {"=1+2 ", {"1", "2", "+"}},
        {"=1\n*2", {"1", "2", "space(1,1)", "*"}},
        {"=  ", {"space(0,2)"}},
        {"=CONCATENATE(\"x\",RTD(1,2))", {"\"x\"", "1", "2", "RTD/2", "CONCATENATE/2"}},
        {"=GET.CELL(1)", {"1", "GET.CELL/1"}},
    };
    for (const ParseCase& parseCase : cases)
        EXPECT_EQ(TokensOf(parseCase.sText), parseCase.tokens) << parseCase.sText;
}

TEST(FormulaParse, UnreadableTextGivesNoTokens)
{
    // Names are case-sensitive, a number needs a digit before its point, and IW is the column just
    // past the last one, IV. Another worksheet can't be resolved without a context. The escaped
    // question marks keep the compiler from reading a trigraph.
    const std::vector<std::string> texts = {
        "",          "=",       "1+2",        "=1)",        "=.5",  "=1.2.3", "=true", "=sum(1)",
        "=?\?\?(1)", "=\"open", "=Sheet2!A1", "=SUM(1)(2)", "=-A1", "=1 2",   "=IW1",  "='unterminated!A1",
    };
    for (const std::string& sText : texts) {
        const Formula formula(sText, nullptr);
        EXPECT_EQ(formula.GetNumToken(), 0u) << sText;
        EXPECT_EQ(formula.ToString(nullptr), "=") << sText;
    }
}

TEST(FormulaParse, RunsOfBlanksLongerThanACountSplit)
{
    // A count goes up to 255, so 600 blanks split into 255 + 255 + 90. Type 0 is a blank and type
    // 1 a line break; before a closing parenthesis they are 4 and 5.
    const std::string sBlanks(600, ' ');
    EXPECT_EQ(TokensOf("=" + sBlanks + "1"),
              (std::vector<std::string>{"space(0,255)", "space(0,255)", "space(0,90)", "1"}));
    EXPECT_EQ(TokensOf("=SUM(1" + std::string(256, '\n') + ")"),
              (std::vector<std::string>{"1", "space(5,255)", "space(5,1)", "SUM/1"}));
}

// Blanks before a parenthesis or call and blanks at the start of its first
// argument print as one run, so they must parse as one token too.
TEST(FormulaParse, BlanksOfTheSameTypeInARowJoinOneToken)
{
    // An opening parenthesis or call gives no token of its own until it closes, so the two line
    // breaks end up next to each other and join. A run of another type in between keeps blanks
    // apart, as in the next case, and a joined run still splits at 255: 200 + 100 gives 255 + 45.
    EXPECT_EQ(TokensOf("=SIN(\n(ABS(\n1)))"),
              (std::vector<std::string>{"space(1,2)", "1", "ABS/1", "paren/1", "SIN/1"}));
    EXPECT_EQ(TokensOf("= ( \n 1)"),
              (std::vector<std::string>{"space(0,2)", "space(1,1)", "space(0,1)", "1", "paren/1"}));
    EXPECT_EQ(TokensOf("=" + std::string(200, ' ') + "(" + std::string(100, ' ') + "1)"),
              (std::vector<std::string>{"space(0,255)", "space(0,45)", "1", "paren/1"}));
}

// A depth of 2 gives "=ABS(ABS(1))", which parses to one token for the number and one for each
// call.
std::string Nested(size_t nDepth)
{
    std::string sText = "=";
    for (size_t i = 0; i < nDepth; ++i)
        sText += "ABS(";
    sText += "1";
    sText += std::string(nDepth, ')');
    return sText;
}

// Needs a count of at least 1, because the first argument is always written.
std::string CallWithArguments(size_t nNumArgument)
{
    std::string sText = "=SUM(1";
    for (size_t i = 1; i < nNumArgument; ++i)
        sText += ",1";
    return sText + ")";
}

TEST(FormulaParse, LimitsOfArgumentsDepthAndStringLength)
{
    // 256 levels are the most that parse. The depths of 100000 show that the parser gives up at
    // its limit, where unbounded recursion could exhaust the stack.
    EXPECT_EQ(Formula(Nested(256), nullptr).GetNumToken(), 257u);
    EXPECT_EQ(Formula(Nested(257), nullptr).GetNumToken(), 0u);
    EXPECT_EQ(Formula(Nested(100000), nullptr).GetNumToken(), 0u);
    EXPECT_EQ(Formula("=" + std::string(100000, '('), nullptr).GetNumToken(), 0u);

    // 255 arguments and the call itself make 256 tokens, so index 255 is the call. One argument
    // more is refused rather than having its count cut off.
    const Formula widest(CallWithArguments(255), nullptr);
    ASSERT_EQ(widest.GetNumToken(), 256u);
    EXPECT_EQ(widest.GetTokenByIndex(255)->GetNumArgument(), 255);
    EXPECT_EQ(Formula(CallWithArguments(256), nullptr).GetNumToken(), 0u);
    EXPECT_EQ(Formula("=1" + std::string(300, ','), nullptr).GetNumToken(), 0u);

    // A string holds at most 255 characters, counted in UTF-16 units after doubled quotes are
    // reduced.
    EXPECT_EQ(TokensOf("=\"" + std::string(255, 'x') + "\""),
              (std::vector<std::string>{"\"" + std::string(255, 'x') + "\""}));
    EXPECT_EQ(Formula("=1+\"" + std::string(256, 'x') + "\"", nullptr).GetNumToken(), 0u);
    // Doubled quotes count once; a character beyond the BMP counts twice.
    EXPECT_EQ(Formula("=\"" + std::string(254, 'x') + "\"\"\"", nullptr).GetNumToken(), 1u);
    // Each of the 128 characters takes two UTF-16 units, so the string counts 256 and is just too
    // long, though it has far fewer characters than the limit.
    std::string sWide = "=\"";
    for (int i = 0; i < 128; ++i)
        sWide += "\xF0\x9F\x98\x80";
    EXPECT_EQ(Formula(sWide + "\"", nullptr).GetNumToken(), 0u);
}

}  // namespace
