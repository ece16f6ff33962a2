/*
 * Joins equally sized sectors into one byte range and copies between it and a caller's buffer,
 * splitting at sector borders where needed. The public copying methods check the range first,
 * because CopyRange indexes the sectors unchecked. Read and Write advance a shared offset that
 * Seek sets, while GetData and SetData leave it alone. Appending refuses a sector id the chain
 * already holds.
 */
#include "storage/SectorChain.h"

#include <algorithm>
#include <cstring>

#include "model/ReportAssertFailure.h"
#include "storage/Sector.h"

namespace Ledgerkite {

SectorChain::SectorChain(uint32_t nSectorSize)
    : m_nSectorSize(nSectorSize), m_nOffset(0), m_nLargestSectorId(0), m_bSectorIdSetInUse(false)
{
    LK_ASSERT(nSectorSize != 0);
    LK_ASSERT((nSectorSize & (nSectorSize - 1)) == 0);
}

SectorChain::~SectorChain() = default;

void SectorChain::AppendSector(Sector* pSector)
{
    LK_ASSERT(pSector->GetDataSize() == m_nSectorSize);
    // The chain's byte count is 32 bits wide and must not wrap.
    if (!LK_CHECK(GetNumSector() < UINT32_MAX / m_nSectorSize))
        return;
    const int32_t nSectorId = pSector->GetSectorId();
    if (!LK_CHECK_TEXT(IsNewSectorId(nSectorId),
                       "m_pSectorVector[i]->GetSectorId() != pSector->GetSectorId()"))
        return;
    if (m_bSectorIdSetInUse)
        m_sectorIdSet.Insert(nSectorId);
    // The first sector sets the largest id whatever its value, since the initial 0 would be too
    // high for a negative id.
    if (m_pSectorVector.empty() || nSectorId > m_nLargestSectorId)
        m_nLargestSectorId = nSectorId;
    m_pSectorVector.push_back(pSector);
}

// After ids 4, 5 and 6, a second 5 is not above the largest, so the set is built from the three
// held ids and the 5 is found and refused. From then on AppendSector adds each accepted id to the
// set.
bool SectorChain::IsNewSectorId(int32_t nSectorId)
{
    if (m_pSectorVector.empty())
        return true;
    if (!m_bSectorIdSetInUse) {
        if (nSectorId > m_nLargestSectorId)
            return true;
        for (const Sector* pHeld : m_pSectorVector)
            m_sectorIdSet.Insert(pHeld->GetSectorId());
        m_bSectorIdSetInUse = true;
    }
    return !m_sectorIdSet.Contains(nSectorId);
}

void SectorChain::AppendNewSector(Sector* pSector)
{
    AppendSector(pSector);
}

uint32_t SectorChain::GetNumSector() const
{
    return static_cast<uint32_t>(m_pSectorVector.size());
}

Sector* SectorChain::GetSector(uint32_t nIndex) const
{
    return LK_CHECK(nIndex < m_pSectorVector.size()) ? m_pSectorVector[nIndex] : nullptr;
}

uint32_t SectorChain::GetSectorSize() const
{
    return m_nSectorSize;
}

uint32_t SectorChain::GetDataSize() const
{
    // The product fits because AppendSector stops at UINT32_MAX / m_nSectorSize sectors: with
    // 512-byte sectors that is 8388607 of them, or 4294966784 bytes.
    return GetNumSector() * m_nSectorSize;
}

bool SectorChain::CheckRange(uint32_t nOffset, uint32_t nSize) const
{
    // Adding offset and size could wrap, as 8 + 4294967295 gives 7, so the size is compared with
    // what remains after the offset.
    const uint32_t nDataSize = GetDataSize();
    return LK_CHECK_TEXT(nOffset <= nDataSize && nSize <= nDataSize - nOffset,
                         "nOffset + nSize <= GetDataSize()");
}

bool SectorChain::GetData(uint32_t nOffset, uint32_t nSize, void* pDestination) const
{
    if (!CheckRange(nOffset, nSize))
        return false;
    CopyRange(nOffset, nSize, static_cast<uint8_t*>(pDestination), false);
    return true;
}

void SectorChain::SetData(uint32_t nOffset, uint32_t nSize, const void* pSource)
{
    // The const_cast does not lead to a write: with bToChain true, CopyRange only reads the
    // buffer.
    if (CheckRange(nOffset, nSize))
        CopyRange(nOffset, nSize, const_cast<uint8_t*>(static_cast<const uint8_t*>(pSource)), true);
}

void SectorChain::CopyRange(uint32_t nOffset, uint32_t nSize, uint8_t* pBuffer, bool bToChain) const
{
    // An empty range may start at the very end of the chain, where the index below would name a
    // sector past the last one.
    if (nSize == 0)
        return;
    uint32_t nIndex = nOffset / m_nSectorSize;
    uint32_t nInSector = nOffset % m_nSectorSize;
    // A record header or a cell record almost always lies inside one sector:
    // one copy, without the piecewise walk. The caller's range check holds
    // the sector index inside the chain.
    if (nSize <= m_nSectorSize - nInSector) {
        uint8_t* pInSector = m_pSectorVector[nIndex]->GetDataPointer() + nInSector;
        if (bToChain)
            std::memcpy(pInSector, pBuffer, nSize);
        else
            std::memcpy(pBuffer, pInSector, nSize);
        return;
    }
    // With 512-byte sectors, 600 bytes from offset 500 go in pieces of 12, 512 and 76. Only the
    // first piece can start inside a sector.
    while (nSize != 0) {
        const uint32_t nPiece = std::min(m_nSectorSize - nInSector, nSize);
        if (bToChain)
            m_pSectorVector[nIndex]->SetData(nInSector, nPiece, pBuffer);
        else
            m_pSectorVector[nIndex]->GetData(nInSector, nPiece, pBuffer);
        pBuffer += nPiece;
        nSize -= nPiece;
        ++nIndex;
        nInSector = 0;
    }
}

void SectorChain::Read(uint32_t nSize, void* pDestination)
{
    // A failed check leaves both the buffer and the offset as they were.
    if (!CheckRange(m_nOffset, nSize))
        return;
    CopyRange(m_nOffset, nSize, static_cast<uint8_t*>(pDestination), false);
    m_nOffset += nSize;
}

void SectorChain::Write(uint32_t nSize, const void* pSource)
{
    if (!CheckRange(m_nOffset, nSize))
        return;
    CopyRange(m_nOffset, nSize, const_cast<uint8_t*>(static_cast<const uint8_t*>(pSource)), true);
    m_nOffset += nSize;
}

void SectorChain::Seek(uint32_t nOffset)
{
    // The end itself is a valid position, though no byte can be read there.
    if (LK_CHECK(nOffset <= GetDataSize()))
        m_nOffset = nOffset;
}

uint32_t SectorChain::GetOffset() const
{
    return m_nOffset;
}

}  // namespace Ledgerkite
