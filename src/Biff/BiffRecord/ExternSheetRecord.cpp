/*
 * Builds the table of worksheet ranges from the model's vector or reads it from a stream, and
 * answers lookups by position. GetXtiOffset supplies the layout for both directions, and the
 * getters reach an entry through GetXti, which checks the index first.
 */
#include "Biff/BiffRecord/ExternSheetRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_CXTI = 0;
const uint32_t OFFSET_FIRST_XTI = 2;
const uint32_t XTI_OFFSET_SUP_BOOK = 0;
const uint32_t XTI_OFFSET_ITAB_FIRST = 2;
const uint32_t XTI_OFFSET_ITAB_LAST = 4;

uint32_t GetXtiOffset(uint32_t nIndex)
{
    // The entries follow the 2-byte count without a gap, so entry 3 starts at 2 + 6 * 3 = 20.
    // Given the number of entries, the result is the size of the whole record: 4 entries need 26
    // bytes.
    return OFFSET_FIRST_XTI + ExternSheetRecord::XTI_SIZE * nIndex;
}

}  // namespace

ExternSheetRecord::ExternSheetRecord(const std::vector<WorksheetRange>* pWorksheetRangeVector)
    : BiffRecord(TYPE_EXTERN_SHEET, GetXtiOffset(static_cast<uint32_t>(pWorksheetRangeVector->size())))
{
    // More than 1370 entries do not fit one record: Write refuses the size.
    const MutableByteView data = GetMutableDataView();
    // The count and the two sheet indexes are set here; iSupBook is not, and stays as the base
    // constructor left it.
    data.SetUint16(OFFSET_CXTI, static_cast<uint16_t>(pWorksheetRangeVector->size()));
    for (uint32_t i = 0; i < pWorksheetRangeVector->size(); ++i) {
        const WorksheetRange& range = (*pWorksheetRangeVector)[i];
        data.SetUint16(GetXtiOffset(i) + XTI_OFFSET_ITAB_FIRST, range.nFirstWorksheet);
        data.SetUint16(GetXtiOffset(i) + XTI_OFFSET_ITAB_LAST, range.nLastWorksheet);
    }
}

ExternSheetRecord::ExternSheetRecord(const BiffRecordHeader& header, Stream* pStream)
    : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_EXTERN_SHEET);
    LK_ASSERT(m_header.nSize >= OFFSET_FIRST_XTI);
    // The size must first cover the count, which GetNumXti reads here. A count of 2 then needs at
    // least 14 bytes.
    LK_ASSERT(GetXtiOffset(GetNumXti()) <= m_header.nSize);
}

uint16_t ExternSheetRecord::GetNumXti() const
{
    return GetDataView().GetUint16(OFFSET_CXTI);
}

uint16_t ExternSheetRecord::GetSupBookIndex(uint16_t nIndex) const
{
    return GetXti(nIndex).GetUint16(XTI_OFFSET_SUP_BOOK);
}

WorksheetRange ExternSheetRecord::GetWorksheetRange(uint16_t nIndex) const
{
    const ByteView xti = GetXti(nIndex);
    return WorksheetRange{xti.GetUint16(XTI_OFFSET_ITAB_FIRST), xti.GetUint16(XTI_OFFSET_ITAB_LAST)};
}

ByteView ExternSheetRecord::GetXti(uint16_t nIndex) const
{
    LK_ASSERT_TEXT(nIndex < GetNumXti(), "nIndex < pDataStruct->cXTI");
    return GetDataView().GetSubView(GetXtiOffset(nIndex), XTI_SIZE);
}

}  // namespace Ledgerkite
