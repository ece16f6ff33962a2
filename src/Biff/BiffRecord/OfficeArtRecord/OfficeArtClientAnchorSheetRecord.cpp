#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
// fSize (bit 1) set, fMove (bit 0) clear.
const uint16_t ANCHOR_FLAGS = 2;
}  // namespace

OfficeArtClientAnchorSheetRecord::OfficeArtClientAnchorSheetRecord(uint16_t colL, uint16_t dxL, uint16_t rwT,
                                                                   uint16_t dyT, uint16_t colR, uint16_t dxR,
                                                                   uint16_t rwB, uint16_t dyB)
    : OfficeArtClientAnchorSheetRecord(SheetAnchor{colL, dxL, rwT, dyT, colR, dxR, rwB, dyB})
{
}

OfficeArtClientAnchorSheetRecord::OfficeArtClientAnchorSheetRecord(const SheetAnchor& anchor)
    : OfficeArtRecord(TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET, DATA_SIZE)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(offsetof(DataStruct, flags), ANCHOR_FLAGS);
    const MutableByteView fields = data.GetSubView(offsetof(DataStruct, anchor), sizeof(SheetAnchor));
    fields.SetUint16(offsetof(SheetAnchor, colL), anchor.colL);
    fields.SetUint16(offsetof(SheetAnchor, dxL), anchor.dxL);
    fields.SetUint16(offsetof(SheetAnchor, rwT), anchor.rwT);
    fields.SetUint16(offsetof(SheetAnchor, dyT), anchor.dyT);
    fields.SetUint16(offsetof(SheetAnchor, colR), anchor.colR);
    fields.SetUint16(offsetof(SheetAnchor, dxR), anchor.dxR);
    fields.SetUint16(offsetof(SheetAnchor, rwB), anchor.rwB);
    fields.SetUint16(offsetof(SheetAnchor, dyB), anchor.dyB);
}

OfficeArtClientAnchorSheetRecord::OfficeArtClientAnchorSheetRecord(const OfficeArtRecordHeader* pHeader,
                                                                   const void* pData, uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET);
}

SheetAnchor OfficeArtClientAnchorSheetRecord::GetAnchor() const
{
    return SheetAnchor{GetColL(), GetDxL(), GetRwT(), GetDyT(), GetColR(), GetDxR(), GetRwB(), GetDyB()};
}

}  // namespace Ledgerkite
