#pragma once

#include <cstddef>
#include <vector>

namespace Ledgerkite {

// Fixed-size blocks carved from large chunks, with freed blocks reused first.
// A worksheet keeps its million cells in two of these: one allocation per
// chunk instead of two per cell, and no allocator header per cell. Blocks
// still in use when the pool dies are not destroyed, only released.
class BlockPool {
public:
    // Blocks of nBlockSize bytes, rounded up to nAlignment (a power of two
    // up to that of std::max_align_t) and to the size of a pointer.
    BlockPool(size_t nBlockSize, size_t nAlignment);
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Uninitialised storage for one object of at most the block size,
    // aligned to the pool's alignment.
    void* Allocate();
    void Free(void* pBlock);

private:
    struct FreeBlock {
        FreeBlock* pNext;
    };

    void AddChunk();

    const size_t m_nBlockSize;
    std::vector<void*> m_pChunkVector;
    const size_t m_nMaxChunkBlocks;
    size_t m_nNextChunkBlocks;
    FreeBlock* m_pFreeList = nullptr;
    unsigned char* m_pUnused = nullptr;
    size_t m_nNumUnusedBlock = 0;
};

}  // namespace Ledgerkite
