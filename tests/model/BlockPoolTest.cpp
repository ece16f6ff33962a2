/*
 * Checks through raw addresses and fill patterns that blocks handed out by a pool are aligned, do
 * not overlap and are reused after being freed, the last freed first.
 */
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "model/BlockPool.h"

using namespace Ledgerkite;

TEST(BlockPool, BlocksAreDistinctAlignedAndWholeAcrossChunks)
{
    // Blocks of one chunk lie next to each other, so the distance between
    // the first two is the size each block really takes.
    const struct {
        size_t nBlockSize;
        size_t nAlignment;
        // The size rounded up to the alignment, so 24 becomes 32 where max_align_t aligns to 16,
        // and at least a pointer's size, so 4 becomes 8 on a 64-bit platform.
        size_t nStride;
    } cases[] = {{24, alignof(std::max_align_t), 32}, {56, 8, 56}, {16, 8, 16}, {4, 4, sizeof(void*)}};
    for (const auto& c : cases) {
        BlockPool pool(c.nBlockSize, c.nAlignment);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 5000; ++i) {
            unsigned char* pBlock = static_cast<unsigned char*>(pool.Allocate());
            EXPECT_EQ(reinterpret_cast<uintptr_t>(pBlock) % c.nAlignment, 0u);
            std::memset(pBlock, i & 0xFF, c.nBlockSize);
            blocks.push_back(pBlock);
        }
        EXPECT_EQ(static_cast<size_t>(blocks[1] - blocks[0]), c.nStride) << c.nBlockSize;
        // Runs after the last allocation, so a later block overlapping an earlier one shows as a
        // wrong byte. Blocks 256 apart carry the same value, hence the comparison of addresses
        // below.
        for (size_t i = 0; i < blocks.size(); ++i) {
            for (size_t j = 0; j < c.nBlockSize; ++j)
                ASSERT_EQ(blocks[i][j], static_cast<unsigned char>(i & 0xFF)) << i;
        }
        EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    }
}

TEST(BlockPool, AlignmentMustBeAPowerOfTwoUpToThatOfMaxAlignT)
{
    // The last value is a power of two and is refused only for its size.
    for (size_t nAlignment : {size_t(0), size_t(3), size_t(12), 2 * alignof(std::max_align_t)})
        EXPECT_THROW(BlockPool(8, nAlignment), std::runtime_error) << nAlignment;
}

TEST(BlockPool, FreedBlocksAreReusedFirst)
{
    BlockPool pool(4, 4);
    void* pFirst = pool.Allocate();
    void* pSecond = pool.Allocate();
    pool.Free(pFirst);
    pool.Free(pSecond);
    EXPECT_EQ(pool.Allocate(), pSecond);
    EXPECT_EQ(pool.Allocate(), pFirst);
    EXPECT_NE(pool.Allocate(), pFirst);
}
