#include "model/BlockPool.h"

#include <algorithm>
#include <new>

#include "model/AddressSanitizer.h"
#include "model/ReportAssertFailure.h"

#if defined(LK_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define LK_POISON(pAddress, nSize) ASAN_POISON_MEMORY_REGION(pAddress, nSize)
#define LK_UNPOISON(pAddress, nSize) ASAN_UNPOISON_MEMORY_REGION(pAddress, nSize)
#else
#define LK_POISON(pAddress, nSize) ((void)(pAddress), (void)(nSize))
#define LK_UNPOISON(pAddress, nSize) ((void)(pAddress), (void)(nSize))
#endif

namespace Ledgerkite {

namespace {

const size_t FIRST_CHUNK_BLOCKS = 16;
const size_t MAX_CHUNK_BLOCKS = 16384;
// The last chunk is on average half unused: a cap in bytes keeps that slack
// small for large blocks too (16384 sectors of 512 bytes would be 8.5 MiB).
const size_t MAX_CHUNK_BYTES = 256 * 1024;

// A block holds the free-list link while it is free, so it is at least a
// pointer in size and alignment. Rounding only to the object's own
// alignment (8 for a cell's fields) rather than to 16 saves 8 bytes a cell.
size_t RoundToAlignment(size_t nSize, size_t nAlignment)
{
    LK_ASSERT(nAlignment != 0 && (nAlignment & (nAlignment - 1)) == 0 &&
              nAlignment <= alignof(std::max_align_t));
    const size_t nBlockAlignment = std::max(nAlignment, alignof(void*));
    return (std::max(nSize, sizeof(void*)) + nBlockAlignment - 1) / nBlockAlignment * nBlockAlignment;
}

}  // namespace

BlockPool::BlockPool(size_t nBlockSize, size_t nAlignment)
    : m_nBlockSize(RoundToAlignment(nBlockSize, nAlignment)),
      m_nMaxChunkBlocks(std::max<size_t>(1, std::min(MAX_CHUNK_BLOCKS, MAX_CHUNK_BYTES / m_nBlockSize))),
      m_nNextChunkBlocks(std::min(FIRST_CHUNK_BLOCKS, m_nMaxChunkBlocks))
{
}

BlockPool::~BlockPool()
{
    for (void* pChunk : m_pChunkVector)
        ::operator delete(pChunk);
}

void* BlockPool::Allocate()
{
    if (m_pFreeList != nullptr) {
        FreeBlock* pBlock = m_pFreeList;
        LK_UNPOISON(pBlock, m_nBlockSize);
        m_pFreeList = pBlock->pNext;
        return pBlock;
    }
    if (m_nNumUnusedBlock == 0)
        AddChunk();
    void* pBlock = m_pUnused;
    LK_UNPOISON(pBlock, m_nBlockSize);
    m_pUnused += m_nBlockSize;
    --m_nNumUnusedBlock;
    return pBlock;
}

void BlockPool::Free(void* pBlock)
{
    FreeBlock* pFree = static_cast<FreeBlock*>(pBlock);
    pFree->pNext = m_pFreeList;
    m_pFreeList = pFree;
    // The link stays readable for the pool; the rest of the block is off limits.
    LK_POISON(reinterpret_cast<unsigned char*>(pBlock) + sizeof(FreeBlock), m_nBlockSize - sizeof(FreeBlock));
}

void BlockPool::AddChunk()
{
    // Chunks double in size so small worksheets stay small and large ones
    // need few allocations.
    const size_t nNumBlock = m_nNextChunkBlocks;
    const size_t nChunkSize = nNumBlock * m_nBlockSize;
    // Room first, so that recording the new chunk cannot throw and leak it.
    m_pChunkVector.reserve(m_pChunkVector.size() + 1);
    m_pUnused = static_cast<unsigned char*>(::operator new(nChunkSize));
    m_pChunkVector.push_back(m_pUnused);
    m_nNumUnusedBlock = nNumBlock;
    m_nNextChunkBlocks = std::min(nNumBlock * 2, m_nMaxChunkBlocks);
    LK_POISON(m_pUnused, nChunkSize);
}

}  // namespace Ledgerkite
