/*
 * Builds the record with its fixed group count, or loads one through the base class, asserting the
 * type but not the size or count.
 */
#include "Biff/BiffRecord/BuiltInFnGroupCount.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

BuiltInFnGroupCount::BuiltInFnGroupCount() : BiffRecord(TYPE_BUILT_IN_FN_GROUP_COUNT, DATA_SIZE)
{
    GetMutableDataView().SetUint16(0, NUM_BUILT_IN_FN_GROUP);
}

BuiltInFnGroupCount::BuiltInFnGroupCount(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_BUILT_IN_FN_GROUP_COUNT);
}

}  // namespace Ledgerkite
