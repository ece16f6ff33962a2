/*
 * Builds one token at a time and checks its printed text and its encoded bytes against a table,
 * with no Formula or workbook involved. A second test checks that bad arguments are refused, and
 * that the error message quotes the condition that failed.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"
#include "Formula/AreaToken.h"
#include "Formula/BoolToken.h"
#include "Formula/CoordinateToken.h"
#include "Formula/IntToken.h"
#include "Formula/NumToken.h"
#include "Formula/OperatorToken.h"
#include "Formula/SpaceToken.h"
#include "Formula/StringToken.h"
#include "Formula/SumToken.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::Hex;

namespace {

// Encodes with null globals, which suits the tokens below because none refers to another
// worksheet. The bytes are copied out before the record is destroyed.
std::vector<uint8_t> BytesOf(const Token& token)
{
    const std::unique_ptr<ParsedExpressionRecord> pRecord = token.CreateParsedExpressionRecord(nullptr);
    return std::vector<uint8_t>(pRecord->GetData(), pRecord->GetData() + pRecord->GetSize());
}

// The pointer is shared because filling a vector from a braced list copies its elements, which a
// unique_ptr would not allow.
struct TokenCase {
    std::shared_ptr<Token> pToken;
    std::string sText;
    std::string sBytes;
};

TEST(Token, PrintsAndEncodesEachClass)
{
    // In the string case the quote is doubled in the text but not in the bytes, where the length
    // stays 3 and each character takes two bytes. A coordinate is built column first and encoded
    // row first: Coordinate(1, 2) is B3, with bytes 02 00 for the row and 01 for the column. FALSE
    // as a function encodes as a call of index 0x23 with no arguments, and its own text leaves out
    // the parentheses.
    const std::vector<TokenCase> cases = {
        {std::make_shared<SpaceToken>(1, 3), "\n\n\n", "19 40 01 03"},
        {std::make_shared<SpaceToken>(4, 2), "  ", "19 40 04 02"},
        {std::make_shared<SpaceToken>(6, 1), " ", "19 40 06 01"},
        {std::make_shared<IntToken>(65535), "65535", "1E FF FF"},
        {std::make_shared<IntToken>(0), "0", "1E 00 00"},
        {std::make_shared<NumToken>(0.5), "0.5", "1F 00 00 00 00 00 00 E0 3F"},
        {std::make_shared<StringToken>("a\"b"), "\"a\"\"b\"", "17 03 01 61 00 22 00 62 00"},
        {std::make_shared<StringToken>(""), "\"\"", "17 00 01"},
        {std::make_shared<OperatorToken>("<>"), "<>", "0E"},
        {std::make_shared<OperatorToken>("<="), "<=", "0A"},
        {std::make_shared<OperatorToken>(">="), ">=", "0C"},
        {std::make_shared<OperatorToken>("+"), "+", "03"},
        {std::make_shared<BoolToken>(true, false), "TRUE", "1D 01"},
        {std::make_shared<BoolToken>(false, true), "FALSE", "42 00 23 00"},
        {std::make_shared<SumToken>(3), "SUM", "42 03 04 00"},
        {std::make_shared<Token>(1, Token::KIND_FUNCTION, 3), "IF", "42 03 01 00"},
        {std::make_shared<Token>(Token::TYPE_PARENTHESIS, Token::KIND_FUNCTION, 1), "", "15"},
        {std::make_shared<CoordinateToken>(Coordinate(0, 0, false, false)), "$A$1", "44 00 00 00 00"},
        {std::make_shared<CoordinateToken>(Coordinate(1, 2, true, true)), "B3", "44 02 00 01 C0"},
        {std::make_shared<AreaToken>(Area(Coordinate(0, 0, true, true), Coordinate(1, 9, true, true))),
         "A1:B10", "25 00 00 09 00 00 C0 01 C0"},
    };
    for (const TokenCase& tokenCase : cases) {
        EXPECT_EQ(tokenCase.pToken->ToString(nullptr), tokenCase.sText) << tokenCase.sBytes;
        EXPECT_EQ(BytesOf(*tokenCase.pToken), Hex(tokenCase.sBytes)) << tokenCase.sText;
    }
}

TEST(Token, ChecksItsArguments)
{
    // Types run from 0 to 6 and the count must be at least 1, so these three fall just outside.
    EXPECT_THROW(SpaceToken(7, 1), std::runtime_error);
    EXPECT_THROW(SpaceToken(-1, 1), std::runtime_error);
    EXPECT_THROW(SpaceToken(0, 0), std::runtime_error);
    // The expression both builds and encodes the token, and a throw from either step satisfies the
    // check.
    EXPECT_THROW(OperatorToken("%").CreateParsedExpressionRecord(nullptr), std::runtime_error);
    try {
        SpaceToken(7, 1);
    } catch (const std::runtime_error& error) {
        // Runs just when the constructor throws, which the first check of this test already
        // demands.
        EXPECT_NE(std::string(error.what())
                      .find("'eSpaceType >= TYPE_SPACE_BEFORE_BASE_EXPRESSION && eSpaceType <= "
                            "TYPE_SPACE_BEFORE_EXPRESSION'"),
                  std::string::npos);
    }
}

}  // namespace
