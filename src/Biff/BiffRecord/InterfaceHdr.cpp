/*
 * Writes code page 1200 as the two data bytes of an INTERFACEHDR record; a record read in has only
 * its type checked.
 */
#include "Biff/BiffRecord/InterfaceHdr.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

InterfaceHdr::InterfaceHdr() : BiffRecord(TYPE_INTERFACE_HDR, DATA_SIZE)
{
    GetMutableDataView().SetUint16(0, CODE_PAGE_UTF16);
}

InterfaceHdr::InterfaceHdr(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_INTERFACE_HDR);
}

}  // namespace Ledgerkite
