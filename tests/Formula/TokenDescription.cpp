/*
 * Turns tokens into short texts that tests can compare and print on failure. DescribeToken finds
 * the class of a token by trying casts in turn, and DescribeTokens applies it to a whole list.
 * DescribeMeaning builds on it too, but drops what affects just the look of a formula and gives
 * numbers by their bits.
 */
#include "Formula/TokenDescription.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Formula/Area3dToken.h"
#include "Formula/AreaToken.h"
#include "Formula/BoolToken.h"
#include "Formula/Coordinate3dToken.h"
#include "Formula/CoordinateToken.h"
#include "Formula/Formula.h"
#include "Formula/FunctionTable.h"
#include "Formula/IntToken.h"
#include "Formula/NumToken.h"
#include "Formula/OperatorToken.h"
#include "Formula/SpaceToken.h"
#include "Formula/StringToken.h"

using namespace Ledgerkite;

namespace TestSupport {

namespace {

// Uses worksheet indexes instead of names, so no workbook is needed. A single worksheet shows its
// index twice, as in "3d:1-1!".
std::string SheetRangeOf(uint16_t nFirst, uint16_t nLast)
{
    return "3d:" + std::to_string(nFirst) + "-" + std::to_string(nLast) + "!";
}

// Comparing bits is exact and tells 0 from -0. For example, 1.0 gives "number:3ff0000000000000".
std::string NumberBits(double fValue)
{
    uint64_t nBits;
    std::memcpy(&nBits, &fValue, sizeof(nBits));
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "number:%016llx", static_cast<unsigned long long>(nBits));
    return buffer;
}

}  // namespace

std::string DescribeToken(const Token& token)
{
    if (auto p = dynamic_cast<const IntToken*>(&token))
        return std::to_string(p->GetValue());
    // The prefix keeps a NumToken of 2 apart from an IntToken of 2, since both would otherwise
    // read "2".
    if (auto p = dynamic_cast<const NumToken*>(&token))
        return "num:" + p->ToString(nullptr);
    // TRUE as a constant and TRUE() as a call share one class and differ by their kind.
    if (auto p = dynamic_cast<const BoolToken*>(&token))
        return std::string(p->GetValue() ? "TRUE" : "FALSE") +
               (p->GetKind() == Token::KIND_FUNCTION ? "()" : "");
    if (auto p = dynamic_cast<const StringToken*>(&token))
        return p->ToString(nullptr);
    if (auto p = dynamic_cast<const CoordinateToken*>(&token))
        return p->ToString(nullptr);
    if (auto p = dynamic_cast<const AreaToken*>(&token))
        return p->ToString(nullptr);
    if (auto p = dynamic_cast<const Coordinate3dToken*>(&token))
        return SheetRangeOf(p->GetCoordinate3d().nFirstWorksheet, p->GetCoordinate3d().nLastWorksheet) +
               p->GetCoordinate3d().coordinate.ToString();
    if (auto p = dynamic_cast<const Area3dToken*>(&token))
        return SheetRangeOf(p->GetArea3d().nFirstWorksheet, p->GetArea3d().nLastWorksheet) +
               p->GetArea3d().area.ToString();
    if (auto p = dynamic_cast<const OperatorToken*>(&token))
        return p->GetOperator();
    if (auto p = dynamic_cast<const SpaceToken*>(&token))
        return "space(" + std::to_string(p->GetSpaceType()) + "," + std::to_string(p->GetCount()) + ")";
    // What reaches this point is a call or a parenthesis. The type of a call is its index in the
    // function table, so type 1 with three arguments gives "IF/3"; the parenthesis type is caught
    // first because it is not such an index.
    const std::string sName =
        token.GetType() == Token::TYPE_PARENTHESIS ? "paren" : GetFunctionName(token.GetType());
    return sName + "/" + std::to_string(token.GetNumArgument());
}

std::vector<std::string> DescribeTokens(const Formula& formula)
{
    std::vector<std::string> descriptions;
    for (size_t i = 0; i < formula.GetNumToken(); ++i)
        descriptions.push_back(DescribeToken(*formula.GetTokenByIndex(i)));
    return descriptions;
}

std::vector<std::string> DescribeMeaning(const Formula& formula)
{
    std::vector<std::string> descriptions;
    for (size_t i = 0; i < formula.GetNumToken(); ++i) {
        const Token& token = *formula.GetTokenByIndex(i);
        // Postfix order already holds the grouping: 1+2*3 and 1+(2*3) both leave 1, 2, 3, *, +.
        if (dynamic_cast<const SpaceToken*>(&token) || token.GetType() == Token::TYPE_PARENTHESIS)
            continue;
        // An integer is widened to double first, so IntToken 2 and NumToken 2.0 get the same
        // description.
        if (auto p = dynamic_cast<const IntToken*>(&token))
            descriptions.push_back(NumberBits(p->GetValue()));
        else if (auto p = dynamic_cast<const NumToken*>(&token))
            descriptions.push_back(NumberBits(p->GetValue()));
        else
            descriptions.push_back(DescribeToken(token));
    }
    return descriptions;
}

}  // namespace TestSupport
