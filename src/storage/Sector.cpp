#include "storage/Sector.h"

#include <cstring>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

class SectorImplementation {
public:
    SectorImplementation(int32_t nSectorId, uint32_t nDataSize)
        : m_nSectorId(nSectorId), m_nDataSize(nDataSize), m_pData(new uint8_t[nDataSize])
    {
    }
    ~SectorImplementation() { delete[] m_pData; }
    SectorImplementation(const SectorImplementation&) = delete;
    SectorImplementation& operator=(const SectorImplementation&) = delete;

    // True when nSize bytes from nOffset lie inside the sector, without wrapping.
    bool Holds(uint32_t nOffset, uint32_t nSize) const
    {
        return nOffset <= m_nDataSize && nSize <= m_nDataSize - nOffset;
    }

    int32_t m_nSectorId;
    uint32_t m_nDataSize;
    uint8_t* m_pData;
};

Sector::Sector(int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize)
{
    // A size of 0 passes the power-of-two test but leaves a sector that holds nothing.
    LK_ASSERT(nDataSize != 0);
    LK_ASSERT(((nDataSize & (nDataSize - 1)) == 0));
    m_pImplementation = new SectorImplementation(nSectorId, nDataSize);
    if (pData != nullptr)
        std::memcpy(m_pImplementation->m_pData, pData, nDataSize);
    else
        std::memset(m_pImplementation->m_pData, 0, nDataSize);
}

Sector::~Sector()
{
    delete m_pImplementation;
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
    return m_pImplementation->m_pData;
}

const uint8_t* Sector::GetDataPointer() const
{
    return m_pImplementation->m_pData;
}

void Sector::GetData(uint32_t nOffset, uint32_t nSize, void* pDestination) const
{
    const bool bHeld = m_pImplementation->Holds(nOffset, nSize);
    LK_ASSERT_TEXT(bHeld, "nOffset + nSize <= GetDataSize()");
    if (bHeld && nSize != 0)
        std::memcpy(pDestination, m_pImplementation->m_pData + nOffset, nSize);
}

void Sector::SetData(uint32_t nOffset, uint32_t nSize, const void* pSource)
{
    const bool bHeld = m_pImplementation->Holds(nOffset, nSize);
    LK_ASSERT_TEXT(bHeld, "nOffset + nSize <= GetDataSize()");
    if (bHeld && nSize != 0)
        std::memcpy(m_pImplementation->m_pData + nOffset, pSource, nSize);
}

}  // namespace Ledgerkite
