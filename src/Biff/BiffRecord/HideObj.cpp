/*
 * Builds a HIDEOBJ record of DATA_SIZE bytes without setting a value, or checks a read record's
 * type.
 */
#include "Biff/BiffRecord/HideObj.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

HideObj::HideObj() : BiffRecord(TYPE_HIDE_OBJ, DATA_SIZE)
{
}

HideObj::HideObj(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_HIDE_OBJ);
}

}  // namespace Ledgerkite
