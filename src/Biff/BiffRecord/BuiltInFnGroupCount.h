#pragma once

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// BUILTINFNGROUPCOUNT: the number of built-in function groups.
class BuiltInFnGroupCount : public BiffRecord {
public:
    static constexpr uint16_t NUM_BUILT_IN_FN_GROUP = 17;

    BuiltInFnGroupCount();
    BuiltInFnGroupCount(const BiffRecordHeader& header, Stream* pStream);

private:
    static constexpr uint32_t DATA_SIZE = 2;
};

}  // namespace Ledgerkite
