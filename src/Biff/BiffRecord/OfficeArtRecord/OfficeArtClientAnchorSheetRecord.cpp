/*
 * Converts a sheet anchor to and from record data, a flags word and eight 16-bit fields. One table
 * of member pointers sets the field order for both the writer and GetAnchor, so a change to it
 * alters both directions together. The flags are written as a constant and not returned by
 * GetAnchor.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtClientAnchorSheetRecord.h"

#include <cstddef>

#include "model/ByteCursor.h"
#include "model/MutableByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// fSize (bit 1) set, fMove (bit 0) clear.
const uint16_t ANCHOR_FLAGS = 2;

// The anchor's fields in the order the record stores them.
uint16_t SheetAnchor::*const ANCHOR_FIELDS[] = {&SheetAnchor::colL, &SheetAnchor::dxL,  &SheetAnchor::rwT,
                                                &SheetAnchor::dyT,  &SheetAnchor::colR, &SheetAnchor::dxR,
                                                &SheetAnchor::rwB,  &SheetAnchor::dyB};

}  // namespace

// Gathers the arguments into a SheetAnchor and delegates to the constructor below. The braces fill
// the struct by position, so their order must match its declaration.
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
    // The cursor moves on 2 bytes per write: colL lands at the anchor's start, dxL 2 bytes on and
    // dyB 14 bytes on.
    MutableByteCursor fields(data, offsetof(DataStruct, anchor));
    for (uint16_t SheetAnchor::*pField : ANCHOR_FIELDS)
        fields.WriteUint16(anchor.*pField);
}

OfficeArtClientAnchorSheetRecord::OfficeArtClientAnchorSheetRecord(const OfficeArtRecordHeader* pHeader,
                                                                   const void* pData, uint32_t nDataSize)
    : OfficeArtRecord(pHeader, pData, nDataSize)
{
    LK_ASSERT(m_header.recType == OfficeArtRecord::TYPE_OFFICE_ART_CLIENT_ANCHOR_SHEET);
}

SheetAnchor OfficeArtClientAnchorSheetRecord::GetAnchor() const
{
    SheetAnchor anchor = {};
    // Starts at the same offset as the writer's cursor; a different start would shift every field.
    ByteCursor fields(GetDataView(), offsetof(DataStruct, anchor));
    for (uint16_t SheetAnchor::*pField : ANCHOR_FIELDS)
        anchor.*pField = fields.ReadUint16();
    return anchor;
}

}  // namespace Ledgerkite
