/*
 * Builds the data of an OBJ record for a picture or a chart as a run of parts, each opening with a
 * two-byte type and a two-byte length. The object type decides the size before the fields are set.
 * From a record read in, only the object type is taken.
 */
#include "Biff/BiffRecord/ObjRecord.h"

#include "Biff/BiffRecord/BiffStructure.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t FT_CMO_SIZE = 22;
// A chart has the 22-byte FtCmo and the 4-byte FtEnd, 26 in all; a picture adds FtCf and
// FtPioGrbit at 6 bytes each, which makes 38.
const uint32_t CHART_DATA_SIZE = 26;
const uint32_t PICTURE_DATA_SIZE = 38;
const uint32_t OBJECT_TYPE_OFFSET = 4;

// FtCmo flags: fLocked, fPrint, fAutoFill, fAutoLine.
const uint16_t FT_CMO_FLAGS = 0x6011;

}  // namespace

ObjRecord::ObjRecord(uint16_t id, int eType) : BiffRecord(TYPE_OBJ, CHART_DATA_SIZE)
{
    LK_ASSERT(eType == BiffStructure::OBJ_TYPE_PICTURE || eType == BiffStructure::OBJ_TYPE_CHART);
    const bool bPicture = eType == BiffStructure::OBJ_TYPE_PICTURE;
    ResizeData(bPicture ? PICTURE_DATA_SIZE : CHART_DATA_SIZE);

    MutableByteView data = GetMutableDataView();
    data.SetUint16(0, 0x0015);  // FtCmo
    // The length leaves out its own 4-byte header: 0x0012 is 18, and 18 + 4 is FT_CMO_SIZE.
    data.SetUint16(2, 0x0012);
    data.SetUint16(OBJECT_TYPE_OFFSET, static_cast<uint16_t>(eType));
    data.SetUint16(6, id);
    data.SetUint16(8, FT_CMO_FLAGS);
    if (bPicture) {
        data.SetUint16(22, 0x0007);  // FtCf: no clipboard format named for the picture
        data.SetUint16(24, 0x0002);
        data.SetUint16(26, 0xFFFF);
        data.SetUint16(28, 0x0008);  // FtPioGrbit: fAutoPict
        data.SetUint16(30, 0x0002);
        data.SetUint16(32, 0x0001);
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
    return GetDataView().GetUint16(OBJECT_TYPE_OFFSET);
}

}  // namespace Ledgerkite
