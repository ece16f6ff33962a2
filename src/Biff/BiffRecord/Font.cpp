/*
 * Converts between the font attributes of the model and the bytes of a FONT record. Both
 * constructors end at the name, which TrailingName writes or checks at OFFSET_NAME, behind the
 * fixed fields. The getters decode the data on each call and keep no copy.
 */
#include "Biff/BiffRecord/Font.h"

#include "Biff/BiffRecord/ColourIndex.h"
#include "Biff/BiffRecord/TrailingName.h"
#include "Biff/FileUnits.h"
#include "model/ReportAssertFailure.h"
#include "model/Style.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_DY_HEIGHT = 0;
const uint32_t OFFSET_GRBIT = 2;
const uint32_t OFFSET_ICV = 4;
const uint32_t OFFSET_BLS = 6;
const uint32_t OFFSET_ULS = 10;
const uint32_t OFFSET_B_FAMILY = 11;
const uint32_t OFFSET_UNUSED_BYTE = 13;

const uint16_t GRBIT_ITALIC = 0x0002;
const uint16_t BLS_NORMAL = 400;
const uint16_t BLS_BOLD = 700;
const uint8_t B_FAMILY_SWISS = 2;

// The underline kinds of the model and their uls bytes, in the order of the kinds.
const uint8_t ULS_BY_UNDERLINE[Style::NUM_UNDERLINE] = {0x00, 0x01, 0x02, 0x21, 0x22};

}  // namespace

Font::Font(std::string sName, uint16_t dyHeight, uint16_t nColourIndex, bool bBold, bool bItalic,
           int32_t nUnderline, bool bGrbitBit0, uint8_t nUnusedByte)
    : BiffRecord(TYPE_FONT, OFFSET_NAME + GetShortXLUnicodeStringSize(sName))
{
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(OFFSET_DY_HEIGHT, dyHeight);
    // Bit 0 is passed through from the caller and bit 1 is italic, so both together give 3.
    data.SetUint16(OFFSET_GRBIT, static_cast<uint16_t>((bGrbitBit0 ? 1 : 0) | (bItalic ? GRBIT_ITALIC : 0)));

    ColourIndex::CheckFontColour(nColourIndex);
    data.SetUint16(OFFSET_ICV, nColourIndex);

    data.SetUint16(OFFSET_BLS, bBold ? BLS_BOLD : BLS_NORMAL);
    // The range test guards the table lookup; a kind outside the table is written as 0x00, no
    // underline.
    const bool bKnownUnderline = nUnderline >= 0 && nUnderline < Style::NUM_UNDERLINE;
    data.SetUint8(OFFSET_ULS, bKnownUnderline ? ULS_BY_UNDERLINE[nUnderline] : 0x00);
    data.SetUint8(OFFSET_B_FAMILY, B_FAMILY_SWISS);
    data.SetUint8(OFFSET_UNUSED_BYTE, nUnusedByte);
    // The name goes in last, into the space that the base constructor's size argument reserved for
    // it.
    TrailingName::Write(sName, *this, OFFSET_NAME);
}

Font::Font(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_FONT);
    TrailingName::Check(*this, OFFSET_NAME);
}

std::string Font::GetName() const
{
    return TrailingName::Read(*this, OFFSET_NAME);
}

int32_t Font::GetSize() const
{
    // A height of 240 twentieths, 12 points, gives 240 / 15 = 16 pixels.
    return FileUnits::FromFontHeight(GetDataView().GetUint16(OFFSET_DY_HEIGHT));
}

bool Font::GetBold() const
{
    // The weight is a scale, not a flag: 700 and above count as bold, while 600 reads as not bold.
    return GetDataView().GetUint16(OFFSET_BLS) >= BLS_BOLD;
}

bool Font::GetItalic() const
{
    return (GetDataView().GetUint16(OFFSET_GRBIT) & GRBIT_ITALIC) != 0;
}

int32_t Font::GetUnderline() const
{
    const uint8_t nUls = GetDataView().GetUint8(OFFSET_ULS);
    // Searches the table backwards from byte to kind: 0x21 gives kind 3. The search can skip the
    // kind for no underline because that is also the answer for a byte the table lacks.
    for (int32_t nUnderline = Style::UNDERLINE_SINGLE; nUnderline < Style::NUM_UNDERLINE; ++nUnderline) {
        if (ULS_BY_UNDERLINE[nUnderline] == nUls)
            return nUnderline;
    }
    return Style::UNDERLINE_NONE;
}

uint16_t Font::GetColourIndex() const
{
    return GetDataView().GetUint16(OFFSET_ICV);
}

}  // namespace Ledgerkite
