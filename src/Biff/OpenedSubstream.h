#pragma once

#include <memory>

#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/RecordDestroyer.h"
#include "Biff/RecordMemory.h"

namespace Ledgerkite {

// The BOF record that opens a substream, read before the substream's record
// list exists, together with the memory it was made in: the list that reads
// the substream takes both over. The record is declared last, so that it
// ends before its memory when neither was handed on.
struct OpenedSubstream {
    std::unique_ptr<RecordMemory> pMemory;
    OwnedRecord<BofRecord> pBofRecord;
};

}  // namespace Ledgerkite
