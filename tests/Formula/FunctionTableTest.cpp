/*
 * Compares the built-in function table with a tab-separated data file, row by row and in both
 * directions, from index to name and from name to index. A second test pins single names and
 * lookups, including indexes past the named functions.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Formula/FunctionTable.h"

using namespace Ledgerkite;

namespace {

TEST(FunctionTable, MatchesTheFileFormatsTable)
{
    std::ifstream table(std::string(QUILLMARSH_SOURCE_DIR) + "/tests/data/function-table.tsv");
    ASSERT_TRUE(table.good());
    std::string sLine;
    unsigned nRows = 0;
    while (std::getline(table, sLine)) {
        // Skips blank lines, "#" comments and the heading row, which starts with "index".
        if (sLine.empty() || sLine[0] == '#' || sLine.rfind("index", 0) == 0)
            continue;
        std::istringstream fields(sLine);
        std::string sIndex, sName, sFixed;
        std::getline(fields, sIndex, '\t');
        std::getline(fields, sName, '\t');
        std::getline(fields, sFixed, '\t');
        const unsigned nIndex = static_cast<unsigned>(std::stoul(sIndex));
        // Rows must run 0, 1, 2 with no gap, so nRows serves as both the expected index and the
        // final count.
        EXPECT_EQ(nIndex, nRows);
        EXPECT_STREQ(GetFunctionName(nIndex), sName.c_str()) << nIndex;
        // An empty third field means that the function has no fixed argument count, which the
        // table reports as -1.
        EXPECT_EQ(GetFunctionFixedArgumentCount(nIndex), sFixed.empty() ? -1 : std::stoi(sFixed)) << nIndex;
        // The placeholder stands at several indexes, so it cannot be looked up.
        if (sName != "???") {
            EXPECT_EQ(FindFunctionIndex(sName), static_cast<int32_t>(nIndex)) << sName;
        }
        ++nRows;
    }
    EXPECT_EQ(nRows, NUM_BUILT_IN_FUNCTION);
}

TEST(FunctionTable, NamesOutsideTheTable)
{
    EXPECT_STREQ(GetFunctionName(4), "SUM");
    EXPECT_STREQ(GetFunctionName(202), "???");
    EXPECT_STREQ(GetFunctionName(333), "???");
    EXPECT_STREQ(GetFunctionName(379), "RTD");
    EXPECT_STREQ(GetFunctionName(380), "???");
    EXPECT_STREQ(GetFunctionName(389), "???");
    EXPECT_STREQ(GetFunctionName(390), "");
    EXPECT_STREQ(GetFunctionName(391), "???");
    EXPECT_STREQ(GetFunctionName(65535), "???");
    EXPECT_EQ(FindFunctionIndex("???"), -1);
    // Lookup is case-sensitive; a name that is not found gives -1.
    EXPECT_EQ(FindFunctionIndex("sum"), -1);
    EXPECT_EQ(FindFunctionIndex(""), -1);
    EXPECT_EQ(GetFunctionFixedArgumentCount(380), -1);
}

}  // namespace
