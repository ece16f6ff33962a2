#pragma once

#include <memory>

namespace Ledgerkite {

class BiffRecord;
class RecordMemory;

// Ends a record that lives in a RecordMemory: runs its destructor and leaves
// its bytes to the memory, which gives them back all at once when it dies.
// It names the memory the record was made in, so that an owner can tell its
// own records from those of another.
struct RecordDestroyer {
    const RecordMemory* pMemory = nullptr;

    void operator()(BiffRecord* pRecord) const;
};

// A record made in a RecordMemory, owned until it is handed to the list that
// owns that memory.
template <typename Record>
using OwnedRecord = std::unique_ptr<Record, RecordDestroyer>;

}  // namespace Ledgerkite
