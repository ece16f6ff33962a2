#include "Biff/BiffRecord/SheetRecord.h"

#include <algorithm>
#include <iterator>

#include <utf8.h>

#include "Biff/BiffRecord/TrailingName.h"
#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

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

    if (IsAscii(units)) {
        ResizeData(OFFSET_NAME + GetAsciiShortXLUnicodeStringSize(sName));
        TrailingName::WriteAscii(sName, *this, OFFSET_NAME);
    } else {
        ResizeData(OFFSET_NAME + GetShortXLUnicodeStringSize(sName));
        TrailingName::Write(sName, *this, OFFSET_NAME);
    }
}

SheetRecord::SheetRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_SHEET);
    TrailingName::Check(*this, OFFSET_NAME);
}

void SheetRecord::SetStreamPosition(uint32_t nStreamPosition)
{
    GetMutableDataView().SetUint32(OFFSET_LB_PLY_POS, nStreamPosition);
}

uint32_t SheetRecord::GetStreamPosition() const
{
    return GetDataView().GetUint32(OFFSET_LB_PLY_POS);
}

uint8_t SheetRecord::GetSheetType() const
{
    return GetDataView().GetUint8(OFFSET_DT);
}

std::string SheetRecord::GetName() const
{
    return TrailingName::Read(*this, OFFSET_NAME);
}

}  // namespace Ledgerkite
