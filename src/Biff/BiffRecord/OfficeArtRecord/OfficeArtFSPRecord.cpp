/*
 * Packs a shape's id and four yes/no properties into 8 bytes for writing, or keeps a parsed
 * shape's bytes. The shape type travels in the header's instance, not in the data.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFSPRecord.h"

#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint32_t FLAG_GROUP = 1u << 0;
const uint32_t FLAG_PATRIARCH = 1u << 2;
const uint32_t FLAG_HAVE_ANCHOR = 1u << 9;
const uint32_t FLAG_HAVE_SPT = 1u << 11;
}  // namespace

OfficeArtFSPRecord::OfficeArtFSPRecord(uint16_t shapeType, uint32_t spid, bool fGroup, bool fPatriarch,
                                       bool fHaveAnchor, bool fHaveSpt)
    : OfficeArtRecord(TYPE_OFFICE_ART_FSP, DATA_SIZE)
{
    m_header.SetVersionAndInstance(2, shapeType);
    // Each argument sets its own bit: a group that is also the patriarch gives 0x5, and a shape
    // with an anchor and a shape type gives 0xA00.
    const uint32_t nFlags = (fGroup ? FLAG_GROUP : 0) | (fPatriarch ? FLAG_PATRIARCH : 0) |
                            (fHaveAnchor ? FLAG_HAVE_ANCHOR : 0) | (fHaveSpt ? FLAG_HAVE_SPT : 0);
    MutableByteCursor fields(GetMutableDataView());
    fields.WriteUint32(spid);
    fields.WriteUint32(nFlags);
}

OfficeArtFSPRecord::OfficeArtFSPRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                       uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_FSP);
}

}  // namespace Ledgerkite
