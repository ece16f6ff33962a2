#include "Biff/BiffRecord/Format.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_IFMT = 0;
const uint32_t OFFSET_CCH = 2;
const uint32_t OFFSET_CHARACTERS = 5;

}  // namespace

Format::Format(uint16_t ifmt, std::string sText)
    : BiffRecord(TYPE_FORMAT, OFFSET_CHARACTERS + static_cast<uint32_t>(sText.size()))
{
    LK_ASSERT_TEXT((ifmt >= 5 && ifmt <= 8) || (ifmt >= 23 && ifmt <= 26) || (ifmt >= 41 && ifmt <= 44) ||
                       (ifmt >= 63 && ifmt <= 66) || (ifmt >= 164 && ifmt <= 382) ||
                       (ifmt >= 383 && ifmt <= 392),
                   "ifmt >= 5 && ifmt <= 8 || ifmt >= 23 && ifmt <= 26 || ifmt >= 41 && ifmt <= 44 || "
                   "ifmt >= 63 && ifmt <= 66 || ifmt >= 164 && ifmt <= 382 || ifmt >= 383 && ifmt <= 392");
    // The flags byte stays 0: one byte per character.
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_IFMT, ifmt);
    data.SetUint16(OFFSET_CCH, static_cast<uint16_t>(sText.size()));
    data.SetBytes(OFFSET_CHARACTERS, sText.data(), sText.size());
}

Format::Format(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_FORMAT);
}

}  // namespace Ledgerkite
