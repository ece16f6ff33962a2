#include "model/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using namespace Ledgerkite;

TEST(BlockPool, BlocksAreDistinctAlignedAndWholeAcrossChunks)
{
    const size_t nBlockSize = 24;
    BlockPool pool(nBlockSize);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 5000; ++i) {
        unsigned char* pBlock = static_cast<unsigned char*>(pool.Allocate());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(pBlock) % alignof(std::max_align_t), 0u);
        std::memset(pBlock, i & 0xFF, nBlockSize);
        blocks.push_back(pBlock);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t j = 0; j < nBlockSize; ++j)
            ASSERT_EQ(blocks[i][j], static_cast<unsigned char>(i & 0xFF)) << i;
    }
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
}

TEST(BlockPool, FreedBlocksAreReusedFirst)
{
    BlockPool pool(4);
    void* pFirst = pool.Allocate();
    void* pSecond = pool.Allocate();
    pool.Free(pFirst);
    pool.Free(pSecond);
    EXPECT_EQ(pool.Allocate(), pSecond);
    EXPECT_EQ(pool.Allocate(), pFirst);
    EXPECT_NE(pool.Allocate(), pFirst);
}
