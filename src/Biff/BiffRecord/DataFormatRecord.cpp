/*
 * Lets the base class read a DataFormat record, then asserts that the type is the expected one.
 */
#include "Biff/BiffRecord/DataFormatRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

DataFormatRecord::DataFormatRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_DataFormat);
}

}  // namespace Ledgerkite
