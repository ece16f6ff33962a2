#pragma once

#include <cstdint>
#include <vector>

#include "storage/SectorIdSet.h"

namespace Ledgerkite {

class Sector;

// An ordered list of equally sized sectors read and written as one contiguous
// byte range with a running position. The chain only points at its sectors:
// the compound file owns them and decides which ones a chain receives.
class SectorChain {
public:
    explicit SectorChain(uint32_t nSectorSize);
    virtual ~SectorChain();
    SectorChain(const SectorChain&) = delete;
    SectorChain& operator=(const SectorChain&) = delete;

    // Adds a sector that already holds its data (loading).
    virtual void AppendSector(Sector* pSector);
    // Adds a sector the allocator has just handed to the chain (growing).
    virtual void AppendNewSector(Sector* pSector);

    uint32_t GetNumSector() const;
    Sector* GetSector(uint32_t nIndex) const;
    uint32_t GetSectorSize() const;
    uint32_t GetDataSize() const;

    // False, with nothing copied, when the range runs past the chain's bytes.
    bool GetData(uint32_t nOffset, uint32_t nSize, void* pDestination) const;
    void SetData(uint32_t nOffset, uint32_t nSize, const void* pSource);

    void Read(uint32_t nSize, void* pDestination);
    void Write(uint32_t nSize, const void* pSource);
    void Seek(uint32_t nOffset);
    uint32_t GetOffset() const;

protected:
    uint32_t m_nSectorSize;
    std::vector<Sector*> m_pSectorVector;

private:
    // Fails the range check unless nSize bytes from nOffset lie inside the chain.
    bool CheckRange(uint32_t nOffset, uint32_t nSize) const;
    // Copies between the chain and pBuffer; bToChain gives the direction.
    void CopyRange(uint32_t nOffset, uint32_t nSize, uint8_t* pBuffer, bool bToChain) const;

    // True unless the chain already holds nSectorId.
    bool IsNewSectorId(int32_t nSectorId);

    uint32_t m_nOffset;

    // The repeated-id check is what stops a cyclic chain in a damaged file.
    // While ids only rise, as the allocator and sound files hand them out, a
    // new id above the largest one held needs no look-up; the set of ids is
    // built the first time an id does not rise, and from then on costs O(1)
    // per append.
    int32_t m_nLargestSectorId;
    bool m_bSectorIdSetInUse;
    SectorIdSet m_sectorIdSet;
};

}  // namespace Ledgerkite
