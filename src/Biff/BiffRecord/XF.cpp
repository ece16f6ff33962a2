/*
 * Packs a cell or style format into the fixed bit fields of an XF record and reads some of them
 * back. The two writing constructors size the data and set fields at the offsets below; the
 * getters decode the same offsets from the record's data at each call, so nothing is cached.
 */
#include "Biff/BiffRecord/XF.h"

#include "Biff/BiffRecord/ColourIndex.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_IFNT = 0;
const uint32_t OFFSET_IFMT = 2;
const uint32_t OFFSET_PROTECTION = 4;
const uint32_t OFFSET_ALIGNMENT = 6;
const uint32_t OFFSET_USED_ATTRIBUTES = 9;
const uint32_t OFFSET_BORDERS = 10;
const uint32_t OFFSET_BORDER_COLOURS_AND_FILL = 14;
const uint32_t OFFSET_FILL_COLOURS = 18;

const uint16_t F_LOCKED = 0x0001;
const uint8_t ALIGNMENT_VERTICAL_BOTTOM = 0x20;
const uint32_t F_HAS_XF_EXT = 1u << 25;
// An fls value of 1, already shifted to where that six-bit field starts.
const uint32_t FILL_SOLID = 1u << 26;
const uint16_t ICV_BACK_CELL_FILL = 60;

// Cuts nValue to its low nWidth bits before shifting, so an oversized value cannot spill into the
// next field: Bits(130, 7, 7) keeps 2 and gives 256. nWidth must stay below 32, the width of the
// shifted 1.
uint32_t Bits(uint32_t nValue, uint32_t nWidth, uint32_t nShift)
{
    return (nValue & ((1u << nWidth) - 1)) << nShift;
}

}  // namespace

XF::XF(uint16_t ifnt, uint16_t ifmt, bool fStyle, uint16_t ixfParent, bool fAtrNum, bool fAtrFnt,
       bool fAtrAlc, bool fAtrBdr, bool fAtrPat, bool fAtrProt, uint8_t dgLeft, uint8_t dgRight,
       uint8_t dgTop, uint8_t dgBottom, uint8_t icvLeft, uint8_t icvRight, uint8_t icvTop, uint8_t icvBottom,
       bool fHasXFExt, uint8_t fls, uint8_t icvFore, uint8_t icvBack)
    : BiffRecord(TYPE_XF, DATA_SIZE)
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_IFNT, ifnt);
    data.SetUint16(OFFSET_IFMT, ifmt);
    // A style XF with parent 0xFFF gives 0xFFF5: locked in bit 0, style in bit 2, the parent in
    // the top twelve bits.
    data.SetUint16(OFFSET_PROTECTION,
                   static_cast<uint16_t>(F_LOCKED | Bits(fStyle, 1, 2) | Bits(ixfParent, 12, 4)));
    data.SetUint8(OFFSET_ALIGNMENT, ALIGNMENT_VERTICAL_BOTTOM);
    data.SetUint8(OFFSET_USED_ATTRIBUTES,
                  static_cast<uint8_t>(Bits(fAtrNum, 1, 2) | Bits(fAtrFnt, 1, 3) | Bits(fAtrAlc, 1, 4) |
                                       Bits(fAtrBdr, 1, 5) | Bits(fAtrPat, 1, 6) | Bits(fAtrProt, 1, 7)));
    // Left and right colours share this field with the four line styles; top and bottom colours go
    // into the next one, beside the fill pattern.
    data.SetUint32(OFFSET_BORDERS, Bits(dgLeft, 4, 0) | Bits(dgRight, 4, 4) | Bits(dgTop, 4, 8) |
                                       Bits(dgBottom, 4, 12) | Bits(icvLeft, 7, 16) | Bits(icvRight, 7, 23));
    data.SetUint32(OFFSET_BORDER_COLOURS_AND_FILL,
                   Bits(icvTop, 7, 0) | Bits(icvBottom, 7, 7) | Bits(fHasXFExt, 1, 25) | Bits(fls, 6, 26));
    data.SetUint16(OFFSET_FILL_COLOURS, static_cast<uint16_t>(Bits(icvFore, 7, 0) | Bits(icvBack, 7, 7)));
}

XF::XF(uint16_t nFontPosition, uint16_t nBackgroundColourIndex, bool bHasXFExt)
    : BiffRecord(TYPE_XF, DATA_SIZE)
{
    // FONT index 4 does not exist in the file format, so positions from 4 on shift by one.
    const MutableByteView data = GetMutableDataView();
    // Position 3 is stored as 3, position 4 as 5.
    data.SetUint16(OFFSET_IFNT, nFontPosition < 4 ? nFontPosition : static_cast<uint16_t>(nFontPosition + 1));
    data.SetUint16(OFFSET_PROTECTION, F_LOCKED);

    // Checked at full width, since Bits would later cut an index such as 138 to 10.
    ColourIndex::CheckFillColour(nBackgroundColourIndex);
    uint32_t nBorderColoursAndFill = 0;
    // For the default colour the fill fields are not set, and GetBackgroundColourIndex then
    // answers NO_BACKGROUND_COLOUR_INDEX.
    if (nBackgroundColourIndex != ColourIndex::DEFAULT_FOREGROUND) {
        nBorderColoursAndFill = FILL_SOLID;
        data.SetUint16(OFFSET_FILL_COLOURS, static_cast<uint16_t>(Bits(nBackgroundColourIndex, 7, 0) |
                                                                  Bits(ICV_BACK_CELL_FILL, 7, 7)));
    }
    if (bHasXFExt)
        nBorderColoursAndFill |= F_HAS_XF_EXT;
    // The fill pattern and fHasXFExt share this field, so both are gathered before the one write.
    data.SetUint32(OFFSET_BORDER_COLOURS_AND_FILL, nBorderColoursAndFill);
}

XF::XF(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_XF);
    // The getters read at offsets up to 18 with no length test of their own and depend on this
    // check.
    LK_ASSERT(m_header.nSize >= DATA_SIZE);
}

uint16_t XF::GetFontIndex() const
{
    return GetDataView().GetUint16(OFFSET_IFNT);
}

uint16_t XF::GetBackgroundColourIndex() const
{
    const ByteView data = GetDataView();
    if ((data.GetUint32(OFFSET_BORDER_COLOURS_AND_FILL) & FILL_SOLID) == 0)
        return NO_BACKGROUND_COLOUR_INDEX;
    // Masks off icvBack, which sits above icvFore: colour 10 with background 60 is stored as 7690,
    // and the low seven bits give 10 again.
    return data.GetUint16(OFFSET_FILL_COLOURS) & 0x7F;
}

bool XF::GetHasXFExt() const
{
    return (GetDataView().GetUint32(OFFSET_BORDER_COLOURS_AND_FILL) & F_HAS_XF_EXT) != 0;
}

}  // namespace Ledgerkite
