#include "storage/Sector.h"

#include <cstring>
#include <new>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// The sector's fields and its bytes in one allocation: the store holds
// hundreds of thousands of sectors, and each allocation saved is felt.
class SectorImplementation {
public:
    static SectorImplementation* Create(int32_t nSectorId, uint32_t nDataSize)
    {
        void* pBlock = ::operator new(sizeof(SectorImplementation) + nDataSize);
        return new (pBlock) SectorImplementation(nSectorId, nDataSize);
    }
    static void Destroy(SectorImplementation* pImplementation)
    {
        pImplementation->~SectorImplementation();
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

private:
    SectorImplementation(int32_t nSectorId, uint32_t nDataSize) : m_nSectorId(nSectorId), m_nDataSize(nDataSize) {}
};

Sector::Sector(int32_t nSectorId, const uint8_t* pData, uint32_t nDataSize)
{
    // A size of 0 passes the power-of-two test but leaves a sector that holds nothing.
    LK_ASSERT(nDataSize != 0);
    LK_ASSERT(((nDataSize & (nDataSize - 1)) == 0));
    m_pImplementation = SectorImplementation::Create(nSectorId, nDataSize);
    if (pData != nullptr)
        std::memcpy(m_pImplementation->GetData(), pData, nDataSize);
    else
        std::memset(m_pImplementation->GetData(), 0, nDataSize);
}

Sector::~Sector()
{
    SectorImplementation::Destroy(m_pImplementation);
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
    const bool bHeld = m_pImplementation->Holds(nOffset, nSize);
    LK_ASSERT_TEXT(bHeld, "nOffset + nSize <= GetDataSize()");
    if (bHeld && nSize != 0)
        std::memcpy(pDestination, m_pImplementation->GetData() + nOffset, nSize);
}

void Sector::SetData(uint32_t nOffset, uint32_t nSize, const void* pSource)
{
    const bool bHeld = m_pImplementation->Holds(nOffset, nSize);
    LK_ASSERT_TEXT(bHeld, "nOffset + nSize <= GetDataSize()");
    if (bHeld && nSize != 0)
        std::memcpy(m_pImplementation->GetData() + nOffset, pSource, nSize);
}

}  // namespace Ledgerkite
