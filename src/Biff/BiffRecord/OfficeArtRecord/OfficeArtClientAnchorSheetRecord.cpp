/*
 * Stores an anchor as nine 16-bit fields, the flags first and the eight coordinates behind them,
 * at the offsets the getters in the header read back. The base class owns the 18 bytes.
 */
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
    : OfficeArtRecord(TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET, DATA_SIZE)
{
    MutableByteView data = GetMutableDataView();
    data.SetUint16(0, ANCHOR_FLAGS);
    // The values follow in argument order; as all eight are uint16_t, swapped arguments at a call
    // would compile unnoticed.
    data.SetUint16(2, colL);
    data.SetUint16(4, dxL);
    data.SetUint16(6, rwT);
    data.SetUint16(8, dyT);
    data.SetUint16(10, colR);
    data.SetUint16(12, dxR);
    data.SetUint16(14, rwB);
    data.SetUint16(16, dyB);
}

OfficeArtClientAnchorSheetRecord::OfficeArtClientAnchorSheetRecord(const OfficeArtRecordHeader* pHeader,
                                                                   const void* pData, uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    // Checks the type alone. OfficeArtRecord::CreateFromData has compared the length with
    // DATA_SIZE before it gets here; a direct caller must do so itself.
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET);
}

}  // namespace Ledgerkite
