/*
 * Loads a DBCELL record through the base class and checks that the header carries this type.
 */
#include "Biff/BiffRecord/DbCellRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

DbCellRecord::DbCellRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_DBCELL);
}

}  // namespace Ledgerkite
