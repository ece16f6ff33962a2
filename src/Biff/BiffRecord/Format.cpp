/*
 * Writes a number format as its index followed by its text, or takes a FORMAT record from a stream
 * with only its type checked.
 */
#include "Biff/BiffRecord/Format.h"

#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_IFMT = 0;
const uint32_t OFFSET_ST_FORMAT = 2;

}  // namespace

Format::Format(uint16_t ifmt, std::string sText)
    : BiffRecord(TYPE_FORMAT, OFFSET_ST_FORMAT + GetAsciiXLUnicodeStringSize(sText))
{
    // The last two ranges adjoin, so every index from 164 to 392 passes, while 163 and 393 fail.
    LK_ASSERT_TEXT((ifmt >= 5 && ifmt <= 8) || (ifmt >= 23 && ifmt <= 26) || (ifmt >= 41 && ifmt <= 44) ||
                       (ifmt >= 63 && ifmt <= 66) || (ifmt >= 164 && ifmt <= 382) ||
                       (ifmt >= 383 && ifmt <= 392),
                   "ifmt >= 5 && ifmt <= 8 || ifmt >= 23 && ifmt <= 26 || ifmt >= 41 && ifmt <= 44 || "
                   "ifmt >= 63 && ifmt <= 66 || ifmt >= 164 && ifmt <= 382 || ifmt >= 383 && ifmt <= 392");
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_IFMT, ifmt);
    // The text gets all the space behind the index, which the base constructor's size argument
    // measured from the same string.
    AsciiToXLUnicodeString(sText, data.GetSubView(OFFSET_ST_FORMAT, m_header.nSize - OFFSET_ST_FORMAT));
}

Format::Format(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_FORMAT);
}

}  // namespace Ledgerkite
