#include "Biff/BiffRecord/XFExt.h"

#include "model/ByteCursor.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// 20 bytes before the first entry plus two entries of 20 bytes each; another written entry must
// raise this and the count at OFFSET_CEXTS.
const uint32_t DATA_SIZE_WRITTEN = 60;
const uint32_t OFFSET_RT = 0;
const uint32_t OFFSET_IXFE = 14;
const uint32_t OFFSET_CEXTS = 18;
const uint32_t OFFSET_FIRST_ENTRY = 20;

// An extension entry (ExtProp): its type and size, then for colours a FullColorExt.
const uint32_t ENTRY_OFFSET_EXT_TYPE = 0;
const uint32_t ENTRY_OFFSET_CB = 2;
const uint32_t ENTRY_OFFSET_XCLR_TYPE = 4;
const uint32_t ENTRY_OFFSET_XCLR_VALUE = 8;
const uint32_t ENTRY_OFFSET_UNUSED = 12;
const uint32_t ENTRY_HEADER_SIZE = 4;
// The colour value starts at byte 8 and takes 4 bytes, so a colour entry cannot end before byte
// 12.
const uint32_t COLOUR_ENTRY_MIN_SIZE = 12;
const uint16_t ENTRY_SIZE_WRITTEN = 20;

const uint16_t EXT_TYPE_FILL_COLOUR = 0x0004;
const uint16_t EXT_TYPE_TEXT_COLOUR = 0x000D;
const uint16_t XCLR_TYPE_RGB = 2;

const uint8_t TEXT_COLOUR_UNUSED_BYTES[8] = {0x5F, 0x2D, 0x3B, 0x5F, 0x2D, 0x2A, 0x20, 0x22};
const uint8_t FILL_COLOUR_UNUSED_BYTES[8] = {0x2D, 0x40, 0x5F, 0x08, 0x00, 0x14, 0x00, 0x02};

bool IsColourEntry(uint16_t nExtType)
{
    return nExtType == EXT_TYPE_FILL_COLOUR || nExtType == EXT_TYPE_TEXT_COLOUR;
}

// The extension entry at the cursor, its header included, as its cb counts
// it; empty, after the failed check, when cb runs past the data.
ByteView ReadEntry(ByteCursor* pCursor)
{
    ByteCursor header = *pCursor;
    header.Skip(ENTRY_OFFSET_CB);
    return pCursor->ReadView(header.ReadUint16());
}

void WriteColourEntry(MutableByteView entry, uint16_t nExtType, const Color* pColour,
                      const uint8_t* pUnusedBytes)
{
    entry.SetUint16(ENTRY_OFFSET_EXT_TYPE, nExtType);
    entry.SetUint16(ENTRY_OFFSET_CB, ENTRY_SIZE_WRITTEN);
    if (pColour != nullptr) {
        entry.SetUint16(ENTRY_OFFSET_XCLR_TYPE, XCLR_TYPE_RGB);
        entry.SetUint32(ENTRY_OFFSET_XCLR_VALUE, pColour->GetRgba());
    }
    entry.SetBytes(ENTRY_OFFSET_UNUSED, pUnusedBytes, 8);
}

}  // namespace

XFExt::XFExt(uint16_t ixfe, const Color* pFillColour, const Color* pTextColour)
    : BiffRecord(TYPE_XF_EXT, DATA_SIZE_WRITTEN), m_colour(0, 0, 0)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_RT, TYPE_XF_EXT);
    data.SetUint16(OFFSET_IXFE, ixfe);
    data.SetUint16(OFFSET_CEXTS, 2);
    WriteColourEntry(data.GetSubView(OFFSET_FIRST_ENTRY, ENTRY_SIZE_WRITTEN), EXT_TYPE_TEXT_COLOUR,
                     pTextColour, TEXT_COLOUR_UNUSED_BYTES);
    WriteColourEntry(data.GetSubView(OFFSET_FIRST_ENTRY + ENTRY_SIZE_WRITTEN, ENTRY_SIZE_WRITTEN),
                     EXT_TYPE_FILL_COLOUR, pFillColour, FILL_COLOUR_UNUSED_BYTES);
}

XFExt::XFExt(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream), m_colour(0, 0, 0)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_XF_EXT);
    LK_ASSERT(m_header.nSize >= OFFSET_FIRST_ENTRY);
    // Every entry the colour lookups may visit must lie inside the data, and
    // hold at least its header and, for a colour, the colour.
    const ByteView data = GetDataView();
    const uint16_t nNumEntry = data.GetUint16(OFFSET_CEXTS);
    ByteCursor cursor(data, OFFSET_FIRST_ENTRY);
    for (uint16_t i = 0; i < nNumEntry; ++i) {
        LK_ASSERT(cursor.Holds(ENTRY_HEADER_SIZE));
        const ByteView entry = ReadEntry(&cursor);
        const uint16_t nExtType = entry.GetUint16(ENTRY_OFFSET_EXT_TYPE);
        LK_ASSERT(entry.GetSize() >= (IsColourEntry(nExtType) ? COLOUR_ENTRY_MIN_SIZE : ENTRY_HEADER_SIZE));
    }
}

uint16_t XFExt::GetXfIndex() const
{
    return GetDataView().GetUint16(OFFSET_IXFE);
}

const Color* XFExt::GetTextColour()
{
    return FindColour(EXT_TYPE_TEXT_COLOUR);
}

const Color* XFExt::GetFillColour()
{
    return FindColour(EXT_TYPE_FILL_COLOUR);
}

const Color* XFExt::FindColour(uint16_t nExtType)
{
    const ByteView data = GetDataView();
    const uint16_t nNumEntry = data.GetUint16(OFFSET_CEXTS);
    ByteCursor cursor(data, OFFSET_FIRST_ENTRY);
    for (uint16_t i = 0; i < nNumEntry; ++i) {
        const ByteView entry = ReadEntry(&cursor);
        if (entry.GetUint16(ENTRY_OFFSET_EXT_TYPE) == nExtType) {
            // The first entry of the kind decides, even when it is no RGB colour.
            if (entry.GetUint16(ENTRY_OFFSET_XCLR_TYPE) != XCLR_TYPE_RGB)
                return nullptr;
            // xclrValue holds red, green, blue and alpha, a byte each.
            ByteCursor rgba(entry, ENTRY_OFFSET_XCLR_VALUE);
            const uint8_t nRed = rgba.ReadUint8();
            const uint8_t nGreen = rgba.ReadUint8();
            const uint8_t nBlue = rgba.ReadUint8();
            m_colour = Color(nRed, nGreen, nBlue);
            return &m_colour;
        }
    }
    return nullptr;
}

}  // namespace Ledgerkite
