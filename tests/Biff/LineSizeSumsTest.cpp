// Sums of line sizes and the search for the line a point lies in, where
// lines of size 0 take no room.

#include <gtest/gtest.h>

#include "Biff/LineSizeSums.h"
#include "CheckFailures.h"

using namespace Ledgerkite;
using TestSupport::FailedCheck;

TEST(LineSizeSums, FindsTheLineAPointLiesIn)
{
    // Eight lines of 20 but lines 1 and 2 of 0 and line 3 of 5.
    const LineSizeSums sums(8, 20, {{1, 0}, {2, 0}, {3, 5}});
    ASSERT_EQ(sums.Sum(0, 8), 105u);
    struct Case {
        uint32_t nFirst;
        uint64_t nLength;
        uint32_t nLine;
    };
    const Case cases[] = {
        {0, 0, 0},  {0, 20, 0},  // the far side of line 0, not the lines of size 0 after it
        {0, 21, 3}, {1, 0, 1},   // a point at the start of a line of size 0 lies in it
        {1, 1, 3},  {3, 5, 3},   {3, 6, 4},   {4, 40, 5},
        {4, 41, 6}, {0, 105, 7}, {0, 106, 8},  // past the last line
        {7, 20, 7}, {7, 21, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sums.FindLine(c.nFirst, c.nLength), c.nLine) << c.nFirst << " + " << c.nLength;
}

TEST(LineSizeSums, SumsRunsOfLines)
{
    // Lines 0-7: 20, 0, 0, 5, 20, 20, 20, 20.
    LineSizeSums sums(8, 20, {{1, 0}, {2, 0}, {3, 5}});
    struct Case {
        uint32_t nFirst;
        uint32_t nEnd;
        uint64_t nSum;
    };
    const Case cases[] = {
        {0, 1, 20}, {1, 3, 0}, {2, 4, 5}, {3, 8, 85},
        {7, 8, 20}, {0, 0, 0}, {8, 8, 0}, {5, 2, 0},  // no line before the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(sums.Sum(c.nFirst, c.nEnd), c.nSum) << c.nFirst << " to " << c.nEnd;
    sums.Change(3, 5, 300);
    EXPECT_EQ(sums.Sum(2, 4), 300u);
    EXPECT_EQ(sums.Sum(0, 8), 400u);
}

TEST(LineSizeSums, FindLineFollowsChangedSizes)
{
    LineSizeSums sums(65536, 20, {});
    EXPECT_EQ(sums.FindLine(0, 65535u * 20), 65534u);
    EXPECT_EQ(sums.FindLine(0, 65536u * 20 + 1), 65536u);
    sums.Change(0, 20, 0);
    sums.Change(1, 20, 0);
    EXPECT_EQ(sums.FindLine(0, 1), 2u);
    EXPECT_EQ(sums.FindLine(0, 0), 0u);
    sums.Change(1, 0, 30);
    EXPECT_EQ(sums.FindLine(0, 30), 1u);
    EXPECT_EQ(sums.FindLine(0, 31), 2u);
}

TEST(LineSizeSums, FindLineFromPastTheLastLineFailsItsCheck)
{
    const LineSizeSums sums(4, 20, {});
    EXPECT_EQ(FailedCheck([&] { sums.FindLine(4, 0); }), "nFirst < nNumLine");
}
