/*
 * Checks, reads and writes a name that fills a record's data from a given offset to the end.
 * Reading and writing take the data size less the offset as the view's length, in unsigned
 * arithmetic, so the offset must not lie past the end.
 */
#include "Biff/BiffRecord/TrailingName.h"

#include "Biff/BiffRecord/BiffRecord.h"
#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

void TrailingName::Check(const BiffRecord& record, uint32_t nOffset)
{
    const uint32_t nDataSize = record.GetDataSize();
    // The stored size is worked out from these two bytes, so they must be present first.
    LK_ASSERT_TEXT(nDataSize >= nOffset + 2, "m_header.nSize >= OFFSET_NAME + 2");
    const uint32_t nNameSize = GetStoredShortXLUnicodeStringSize(record.GetDataView().GetSubView(nOffset, 2));
    // With 20 bytes of data and an offset of 8, the name may take at most 12.
    LK_ASSERT_TEXT(nNameSize <= nDataSize - nOffset, "nNameSize <= m_header.nSize - OFFSET_NAME");
}

std::string TrailingName::Read(const BiffRecord& record, uint32_t nOffset)
{
    return ShortXLUnicodeStringToString(
        record.GetDataView().GetSubView(nOffset, record.GetDataSize() - nOffset));
}

void TrailingName::Write(const std::string& sName, BiffRecord& record, uint32_t nOffset)
{
    StringToShortXLUnicodeString(
        sName, record.GetMutableDataView().GetSubView(nOffset, record.GetDataSize() - nOffset));
}

void TrailingName::WriteAscii(const std::string& sAsciiName, BiffRecord& record, uint32_t nOffset)
{
    AsciiToShortXLUnicodeString(
        sAsciiName, record.GetMutableDataView().GetSubView(nOffset, record.GetDataSize() - nOffset));
}

}  // namespace Ledgerkite
