#include <random>
#include <set>

#include <gtest/gtest.h>

#include "storage/SectorIdSet.h"

using namespace Ledgerkite;

TEST(SectorIdSet, AgreesWithAnOrderedSet)
{
    SectorIdSet idSet;
    std::set<int32_t> reference;
    std::mt19937 generator(5);
    // Consecutive runs, scattered ids and the extremes of int32, -1 included.
    std::vector<int32_t> ids = {-1, 0, INT32_MAX, INT32_MIN, -2};
    for (int32_t i = 20; i < 3000; ++i)
        ids.push_back(i);
    for (int i = 0; i < 3000; ++i)
        ids.push_back(int32_t(generator()));
    for (int32_t nId : ids) {
        EXPECT_EQ(idSet.Contains(nId), reference.count(nId) == 1) << nId;
        // Inserts an id only when it is new, so repeated insertion is not exercised.
        if (reference.insert(nId).second)
            idSet.Insert(nId);
    }
    // Mostly ids next to inserted ones, where an off-by-one would show.
    for (int32_t nId : {-3, 1, 19, 3000, 123456789})
        EXPECT_EQ(idSet.Contains(nId), reference.count(nId) == 1) << nId;
    // Looks up all ids again, in case later insertions lost earlier ones.
    for (int32_t nId : reference)
        EXPECT_TRUE(idSet.Contains(nId)) << nId;
}
