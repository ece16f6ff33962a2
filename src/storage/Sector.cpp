#include "storage/Sector.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "model/BlockPool.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// The sector's fields and its bytes in one block: the store holds hundreds
// of thousands of sectors, and each allocation saved is felt.
class SectorImplementation {
public:
    static size_t GetBlockSize(uint32_t nDataSize) { return sizeof(SectorImplementation) + nDataSize; }

    // In pBlock, or in a block of its own when pBlock is NULL.
    static SectorImplementation* Create(int32_t nSectorId, uint32_t nDataSize, void* pBlock)
    {
        const bool bOwnsBlock = pBlock == nullptr;
        if (bOwnsBlock)
            pBlock = ::operator new(GetBlockSize(nDataSize));
        return new (pBlock) SectorImplementation(nSectorId, nDataSize, bOwnsBlock);
    }
    static void Destroy(SectorImplementation* pImplementation)
    {
        const bool bOwnsBlock = pImplementation->m_bOwnsBlock;
        pImplementation->~SectorImplementation();
        if (bOwnsBlock)
            ::operator delete(pImplementation);
    }

    uint8_t* GetData() { return reinterpret_cast<uint8_t*>(this + 1); }

    // True when nSize bytes from nOffset lie inside the sector, without wrapping.
    bool Holds(uint32_t nOffset, uint32_t nSize) const
    {
        return nOffset <= m_nDataSize && nSize <= m_nDataSize - nOffset;
    }

    int32_t m_nSectorId;
    uint32_t m_nDataSize;
    bool m_bOwnsBlock;

private:
    SectorImplementation(int32_t nSectorId, uint32_t nDataSize, bool bOwnsBlock)
        : m_nSectorId(nSectorId), m_nDataSize(nDataSize), m_bOwnsBlock(bOwnsBlock)
    {
    }
};

namespace {

// The handle comes first in a pooled block, its fields and bytes after it.
const size_t POOLED_HANDLE_SIZE = (sizeof(Sector) + alignof(SectorImplementation) - 1) /
                                  alignof(SectorImplementation) * alignof(SectorImplementation);

}  // namespace

Sector::Sector(int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize)
    : Sector(nSectorId, pData, nDataSize, nullptr)
{
}

Sector::Sector(int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize, void* pBlock)
{
    // A size of 0 passes the power-of-two test but leaves a sector that holds nothing.
    LK_ASSERT(nDataSize != 0);
    LK_ASSERT(((nDataSize & (nDataSize - 1)) == 0));
    m_pImplementation = SectorImplementation::Create(nSectorId, nDataSize, pBlock);
    if (pData != nullptr)
        std::memcpy(m_pImplementation->GetData(), pData, nDataSize);
    else
        std::memset(m_pImplementation->GetData(), 0, nDataSize);
}

Sector::~Sector()
{
    SectorImplementation::Destroy(m_pImplementation);
}

size_t Sector::GetPoolBlockSize(uint32_t nDataSize)
{
    return POOLED_HANDLE_SIZE + SectorImplementation::GetBlockSize(nDataSize);
}

size_t Sector::GetPoolBlockAlignment()
{
    return std::max(alignof(Sector), alignof(SectorImplementation));
}

Sector* Sector::CreateInPool(BlockPool& pool, int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize)
{
    uint8_t* pBlock = static_cast<uint8_t*>(pool.Allocate());
    return new (pBlock) Sector(nSectorId, pData, nDataSize, pBlock + POOLED_HANDLE_SIZE);
}

void Sector::DestroyInPool(BlockPool& pool, Sector* pSector)
{
    pSector->~Sector();
    pool.Free(pSector);
}

int32_t Sector::GetSectorId() const
{
    return m_pImplementation->m_nSectorId;
}

uint32_t Sector::GetDataSize() const
{
    return m_pImplementation->m_nDataSize;
}

uint8_t* Sector::GetDataPointer()
{
    return m_pImplementation->GetData();
}

const uint8_t* Sector::GetDataPointer() const
{
    return m_pImplementation->GetData();
}

void Sector::GetData(uint32_t nOffset, uint32_t nSize, void* pDestination) const
{
    if (LK_CHECK_TEXT(m_pImplementation->Holds(nOffset, nSize), "nOffset + nSize <= GetDataSize()") &&
        nSize != 0)
        std::memcpy(pDestination, m_pImplementation->GetData() + nOffset, nSize);
}

void Sector::SetData(uint32_t nOffset, uint32_t nSize, const void* pSource)
{
    if (LK_CHECK_TEXT(m_pImplementation->Holds(nOffset, nSize), "nOffset + nSize <= GetDataSize()") &&
        nSize != 0)
        std::memcpy(m_pImplementation->GetData() + nOffset, pSource, nSize);
}

}  // namespace Ledgerkite
