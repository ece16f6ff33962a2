#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "Biff/RecordDestroyer.h"

namespace Ledgerkite {

// The memory of the records of one substream: a record list owns one, and so
// does whoever reads or builds records for a list that does not exist yet
// (the loader's BOF record) until it hands it over. Records are carved one
// after the other from chunks that double in size, with no allocator header
// each, and are never given back one by one: the chunks go when the memory
// dies, so whatever else lives, the memory of a list ends with the list.
// A memory belongs to one load or one save on one thread and takes no lock.
class RecordMemory {
public:
    RecordMemory() = default;
    ~RecordMemory();
    RecordMemory(const RecordMemory&) = delete;
    RecordMemory& operator=(const RecordMemory&) = delete;

    // Constructs a Record here. A constructor that throws leaves its bytes
    // to the memory.
    template <typename Record, typename... Arguments>
    OwnedRecord<Record> Make(Arguments&&... arguments)
    {
        void* pBlock = Allocate(sizeof(Record), alignof(Record));
        Record* pRecord = ::new (pBlock) Record(std::forward<Arguments>(arguments)...);
        return OwnedRecord<Record>(pRecord, RecordDestroyer{this});
    }

private:
    // nSize bytes aligned to nAlignment (a power of two up to that of
    // std::max_align_t).
    void* Allocate(size_t nSize, size_t nAlignment);
    // A chunk with room for at least nSize bytes becomes the current one.
    void AddChunk(size_t nSize);

    std::vector<void*> m_pChunkVector;
    unsigned char* m_pChunk = nullptr;
    size_t m_nChunkSize = 0;
    size_t m_nChunkUsed = 0;
};

}  // namespace Ledgerkite
