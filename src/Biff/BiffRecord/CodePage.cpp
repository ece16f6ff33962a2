/*
 * Builds a CODEPAGE record holding CODE_PAGE_UTF16, or loads one, checking its type but not which
 * code page it names.
 */
#include "Biff/BiffRecord/CodePage.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

CodePage::CodePage() : BiffRecord(TYPE_CODE_PAGE, DATA_SIZE)
{
    GetMutableDataView().SetUint16(0, CODE_PAGE_UTF16);
}

CodePage::CodePage(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_CODE_PAGE);
}

}  // namespace Ledgerkite
