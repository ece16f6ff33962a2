#pragma once

#include <string>
#include <vector>

namespace Ledgerkite {
class Formula;
class Token;
}  // namespace Ledgerkite

namespace TestSupport {

// One line per token, exact: "1" (IntToken), "num:2.5", "TRUE", "TRUE()",
// "\"a\"", "A1", "A1:B2", "3d:0-1!A1", "+", "space(0,1)", "SUM/2", "IF/3", "paren/1".
std::string DescribeToken(const Ledgerkite::Token& token);
std::vector<std::string> DescribeTokens(const Ledgerkite::Formula& formula);

// The meaning of the token list: space and parenthesis tokens left out, every
// number (integer or not) as the bits of its double.
std::vector<std::string> DescribeMeaning(const Ledgerkite::Formula& formula);

}  // namespace TestSupport
