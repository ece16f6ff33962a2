#include "Biff/BiffRecord/ObjRecord.h"

#include "Biff/BiffRecord/BiffStructure.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// The subrecords in their order: FtCmo (ft, cb, ot, id, flags, 12 reserved
// bytes), for a picture FtCf (ft, cb, cf) and FtPioGrbit (ft, cb, flags), then
// the 4 zero bytes of FtEnd.
const uint32_t OFFSET_FT_CMO_FT = 0;
const uint32_t OFFSET_FT_CMO_CB = 2;
const uint32_t OFFSET_FT_CMO_OT = 4;
const uint32_t OFFSET_FT_CMO_ID = 6;
const uint32_t OFFSET_FT_CMO_FLAGS = 8;
const uint32_t OFFSET_FT_CF_FT = 22;
const uint32_t OFFSET_FT_CF_CB = 24;
const uint32_t OFFSET_FT_CF_CF = 26;
const uint32_t OFFSET_FT_PIO_GRBIT_FT = 28;
const uint32_t OFFSET_FT_PIO_GRBIT_CB = 30;
const uint32_t OFFSET_FT_PIO_GRBIT_FLAGS = 32;

const uint32_t FT_CMO_SIZE = 22;
const uint32_t CHART_DATA_SIZE = 26;
const uint32_t PICTURE_DATA_SIZE = 38;

const uint16_t FT_CMO = 0x0015;
const uint16_t FT_CMO_CB = 0x0012;
// fLocked, fPrint, fAutoFill, fAutoLine.
const uint16_t FT_CMO_FLAGS = 0x6011;
const uint16_t FT_CF = 0x0007;
const uint16_t FT_CF_CB = 0x0002;
// No clipboard format named for the picture.
const uint16_t CF_UNSPECIFIED = 0xFFFF;
const uint16_t FT_PIO_GRBIT = 0x0008;
const uint16_t FT_PIO_GRBIT_CB = 0x0002;
const uint16_t F_AUTO_PICT = 0x0001;

}  // namespace

ObjRecord::ObjRecord(uint16_t id, int eType) : BiffRecord(TYPE_OBJ, CHART_DATA_SIZE)
{
    LK_ASSERT(eType == BiffStructure::OBJ_TYPE_PICTURE || eType == BiffStructure::OBJ_TYPE_CHART);
    const bool bPicture = eType == BiffStructure::OBJ_TYPE_PICTURE;
    ResizeData(bPicture ? PICTURE_DATA_SIZE : CHART_DATA_SIZE);

    MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_FT_CMO_FT, FT_CMO);
    data.SetUint16(OFFSET_FT_CMO_CB, FT_CMO_CB);
    data.SetUint16(OFFSET_FT_CMO_OT, static_cast<uint16_t>(eType));
    data.SetUint16(OFFSET_FT_CMO_ID, id);
    data.SetUint16(OFFSET_FT_CMO_FLAGS, FT_CMO_FLAGS);
    if (bPicture) {
        data.SetUint16(OFFSET_FT_CF_FT, FT_CF);
        data.SetUint16(OFFSET_FT_CF_CB, FT_CF_CB);
        data.SetUint16(OFFSET_FT_CF_CF, CF_UNSPECIFIED);
        data.SetUint16(OFFSET_FT_PIO_GRBIT_FT, FT_PIO_GRBIT);
        data.SetUint16(OFFSET_FT_PIO_GRBIT_CB, FT_PIO_GRBIT_CB);
        data.SetUint16(OFFSET_FT_PIO_GRBIT_FLAGS, F_AUTO_PICT);
    }
    // The FtEnd is the zero bytes at the end.
}

ObjRecord::ObjRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_OBJ);
    // This also covers the two bytes that GetObjectType reads at offset 4.
    LK_ASSERT(m_header.nSize >= FT_CMO_SIZE);
}

uint16_t ObjRecord::GetObjectType() const
{
    return GetDataView().GetUint16(OFFSET_FT_CMO_OT);
}

}  // namespace Ledgerkite
