/*
 * Builds an INTERFACEEND record with an empty data block; a record read in has its type checked,
 * not its size.
 */
#include "Biff/BiffRecord/InterfaceEnd.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

InterfaceEnd::InterfaceEnd() : BiffRecord(TYPE_INTERFACE_END, DATA_SIZE)
{
}

InterfaceEnd::InterfaceEnd(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_INTERFACE_END);
}

}  // namespace Ledgerkite
