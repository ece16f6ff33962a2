/*
 * Builds a CALCPRECISION record with its single 16-bit value set to 1, or loads one, checking the
 * type but not the value.
 */
#include "Biff/BiffRecord/CalcPrecision.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

CalcPrecision::CalcPrecision() : BiffRecord(TYPE_CALC_PRECISION, DATA_SIZE)
{
    GetMutableDataView().SetUint16(0, 1);
}

CalcPrecision::CalcPrecision(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_CALC_PRECISION);
}

}  // namespace Ledgerkite
