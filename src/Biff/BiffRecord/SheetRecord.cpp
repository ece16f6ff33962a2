#include "Biff/BiffRecord/SheetRecord.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_LB_PLY_POS = 0;

bool IsAscii(const std::u16string& units)
{
    return std::all_of(units.begin(), units.end(), [](char16_t nUnit) { return nUnit < 0x80; });
}

}  // namespace

SheetRecord::SheetRecord(std::string sName) : BiffRecord(TYPE_SHEET, 0)
{
    std::u16string units;
    utf8::utf8to16(sName.begin(), sName.end(), std::back_inserter(units));
    const size_t nCch = units.size();
    LK_ASSERT(nCch <= SHORT_XL_UNICODE_STRING_MAX_CCH);

    if (!IsAscii(units)) {
        ResizeData(OFFSET_NAME + GetShortXLUnicodeStringSize(sName));
        StringToShortXLUnicodeString(
            sName, GetMutableDataView().GetSubView(OFFSET_NAME, m_header.nSize - OFFSET_NAME));
        return;
    }
    // cch, flags 0 (8-bit characters), one byte per character.
    ResizeData(OFFSET_NAME + 2 + static_cast<uint32_t>(nCch));
    const MutableByteView data = GetMutableDataView();
    data.SetUint8(OFFSET_NAME, static_cast<uint8_t>(nCch));
    for (size_t i = 0; i < nCch; ++i)
        data.SetUint8(OFFSET_NAME + 2 + i, static_cast<uint8_t>(units[i]));
}

SheetRecord::SheetRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_SHEET);
    LK_ASSERT(m_header.nSize >= OFFSET_NAME + 2);
    const uint32_t nNameSize = GetStoredShortXLUnicodeStringSize(GetDataView().GetSubView(OFFSET_NAME, 2));
    LK_ASSERT(nNameSize <= m_header.nSize - OFFSET_NAME);
}

void SheetRecord::SetStreamPosition(uint32_t nStreamPosition)
{
    GetMutableDataView().SetUint32(OFFSET_LB_PLY_POS, nStreamPosition);
}

std::string SheetRecord::GetName() const
{
    return ShortXLUnicodeStringToString(GetDataView().GetSubView(OFFSET_NAME, m_header.nSize - OFFSET_NAME));
}

}  // namespace Ledgerkite
