#pragma once

#include <cstddef>
#include <cstdint>

namespace Ledgerkite {

class BlockPool;
class SectorImplementation;

// One fixed-size block of a compound file held in memory, numbered by its
// index in the container's sector table.
class Sector {
public:
    static constexpr uint32_t MINIMUM_SECTOR_SIZE = 128;

    // Copies nDataSize bytes from pData, or zero-fills when pData is NULL.
    Sector(int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize);
    ~Sector();
    Sector(const Sector&) = delete;
    Sector& operator=(const Sector&) = delete;

    // A sector whose handle, fields and bytes share one block of the pool, so
    // that a container's many sectors of one size cost no allocation each.
    // The pool's blocks must hold GetPoolBlockSize(nDataSize) bytes aligned
    // to GetPoolBlockAlignment().
    static size_t GetPoolBlockSize(uint32_t nDataSize);
    static size_t GetPoolBlockAlignment();
    static Sector* CreateInPool(BlockPool& pool, int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize);
    static void DestroyInPool(BlockPool& pool, Sector* pSector);

    int32_t GetSectorId() const;
    uint32_t GetDataSize() const;
    uint8_t* GetDataPointer();
    const uint8_t* GetDataPointer() const;

    void GetData(uint32_t nOffset, uint32_t nSize, void* pDestination) const;
    void SetData(uint32_t nOffset, uint32_t nSize, const void* pSource);

private:
    // Takes a block of the right size for the fields and nDataSize bytes, or
    // allocates one when pBlock is NULL.
    Sector(int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize, void* pBlock);

    SectorImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
