/*
 * Turns a byte string of ptgs into a list of step sizes plus how the walk ended, and compares that
 * list with the expected one. A walk has two ways to finish, at the end of the bytes or at a ptg
 * it can't read, and both give a null record, so IsStoppedShort has to tell them apart.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"
#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionWalk.h"
#include "CarryOnAfterFailedChecks.h"
#include "TestSupport.h"
#include "model/ByteView.h"

using namespace Ledgerkite;
using TestSupport::CarryOnAfterFailedChecks;
using TestSupport::Hex;

namespace {

// "size" per ptg walked, then "end" or "stopped short".
std::vector<std::string> Walk(const std::vector<uint8_t>& rgce)
{
    ParsedExpressionWalk walk(ByteView(rgce.data(), rgce.size()));
    std::vector<std::string> steps;
    while (const std::unique_ptr<ParsedExpressionRecord> pRecord = walk.Next())
        steps.push_back(std::to_string(pRecord->GetSize()));
    steps.push_back(walk.IsStoppedShort() ? "stopped short" : "end");
    // A stopped walk stays stopped.
    EXPECT_EQ(walk.Next(), nullptr);
    return steps;
}

}  // namespace

TEST(ParsedExpressionWalk, PtgsInOrderUpToTheEndOrTheFirstThatDoesNotRead)
{
    const struct Case {
        const char* szName;
        const char* szRgce;
        std::vector<std::string> steps;
    } cases[] = {
        {"nothing", "", {"end"}},
        {"1+2", "1E 01 00 1E 02 00 03", {"3", "3", "1", "end"}},
        {"a number, then PtgExp", "1F 00 00 00 00 00 00 F0 3F 01 00 00 00 00", {"9", "stopped short"}},
        {"an unknown ptg first", "FF 1E 01 00", {"stopped short"}},
        {"a call of no built-in function", "21 FF 7F", {"stopped short"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        EXPECT_EQ(Walk(Hex(c.szRgce)), c.steps);
    }
}

TEST(ParsedExpressionWalk, APtgCutOffByTheEndFailsItsCheckAndEndsTheWalk)
{
    const CarryOnAfterFailedChecks carryOn;
    // 1E takes 3 bytes, then 1F claims 9 with 2 left. Its check fails once, but the record still
    // counts with its full size, so the walk finishes as "end" and not as "stopped short".
    EXPECT_EQ(Walk(Hex("1E 01 00 1F 02")), (std::vector<std::string>{"3", "9", "end"}));
    EXPECT_EQ(carryOn.GetFailedChecks(), 1);
}
