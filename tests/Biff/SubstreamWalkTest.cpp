/*
 * Feeds a SubstreamWalk one record type after another and compares, as a string with a mark per
 * record, which records it calls the substream's own and where it reports the end.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/SubstreamWalk.h"

using namespace Ledgerkite;

namespace {

const uint16_t BOF = 0x0809;
// The underscore keeps the name clear of the EOF macro of the standard C headers.
const uint16_t EOF_ = 0x000A;
const uint16_t NUMBER = 0x0203;

// Per record: "o" for one of the substream's own, "-" for any other, and "|"
// where the walk has reached its end.
std::string Walk(const std::vector<uint16_t>& types)
{
    SubstreamWalk walk;
    std::string sTrace;
    for (const uint16_t nType : types) {
        walk.Step(nType);
        sTrace += walk.IsOwnRecord() ? "o" : "-";
        if (walk.IsAtEnd())
            sTrace += "|";
    }
    return sTrace;
}

struct WalkCase {
    const char* szName;
    std::vector<uint16_t> types;
    const char* szTrace;
};

// In the nested case the depth climbs to 3 and falls back to 1, so only the two NUMBER records at
// depth 1 get an "o".
const WalkCase WALK_CASES[] = {
    {"BOF and EOF only", {BOF, EOF_}, "--|"},
    {"own records", {BOF, NUMBER, NUMBER, EOF_}, "-oo-|"},
    {"a nested substream is walked through",
     {BOF, NUMBER, BOF, NUMBER, BOF, NUMBER, EOF_, EOF_, NUMBER, EOF_},
     "-o------o-|"},
    {"records past the end are no own records", {BOF, EOF_, NUMBER, EOF_}, "--|-|-|"},
};

}  // namespace

TEST(SubstreamWalk, FollowsTheBofDepth)
{
    for (const WalkCase& walkCase : WALK_CASES)
        EXPECT_EQ(Walk(walkCase.types), walkCase.szTrace) << walkCase.szName;
}
