#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ledgerkite {

// The set of sector ids held by one chain: an open-addressing hash table, so
// that the repeated-id check of an append costs O(1) without an allocation
// per sector.
class SectorIdSet {
public:
    SectorIdSet();

    bool Contains(int32_t nSectorId) const;
    // Adds the id; it must not be present yet.
    void Insert(int32_t nSectorId);

private:
    size_t FindSlot(int32_t nSectorId) const;
    void Grow();

    // Slots hold the id's 32 bits plus one, so that 0 marks an empty slot and
    // every int32 id, negative ones included, can be stored. No slot exists
    // before the first insert: most chains never need one.
    std::vector<uint64_t> m_slotVector;
    size_t m_nCount;
};

}  // namespace Ledgerkite
