#include "storage/SectorIdSet.h"

#include <algorithm>

namespace Ledgerkite {

namespace {

const size_t INITIAL_NUM_SLOT = 16;

uint64_t SlotValue(int32_t nSectorId)
{
    return uint64_t(uint32_t(nSectorId)) + 1;
}

}  // namespace

SectorIdSet::SectorIdSet() : m_nCount(0)
{
}

size_t SectorIdSet::FindSlot(int32_t nSectorId) const
{
    // Ids of one chain are mostly consecutive; a multiplicative hash spreads them.
    const size_t nMask = m_slotVector.size() - 1;
    const uint64_t nValue = SlotValue(nSectorId);
    size_t nSlot = size_t(nValue * 2654435761u) & nMask;
    while (m_slotVector[nSlot] != 0 && m_slotVector[nSlot] != nValue)
        nSlot = (nSlot + 1) & nMask;
    return nSlot;
}

bool SectorIdSet::Contains(int32_t nSectorId) const
{
    return !m_slotVector.empty() && m_slotVector[FindSlot(nSectorId)] != 0;
}

void SectorIdSet::Insert(int32_t nSectorId)
{
    // Keep at most half the slots in use so that probe runs stay short.
    if (2 * (m_nCount + 1) > m_slotVector.size())
        Grow();
    m_slotVector[FindSlot(nSectorId)] = SlotValue(nSectorId);
    ++m_nCount;
}

void SectorIdSet::Grow()
{
    std::vector<uint64_t> oldSlotVector(std::max(2 * m_slotVector.size(), INITIAL_NUM_SLOT), 0);
    oldSlotVector.swap(m_slotVector);
    for (uint64_t nValue : oldSlotVector) {
        if (nValue != 0)
            m_slotVector[FindSlot(int32_t(nValue - 1))] = nValue;
    }
}

}  // namespace Ledgerkite
