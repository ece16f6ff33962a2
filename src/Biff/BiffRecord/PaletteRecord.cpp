/*
 * Turns a colour index from a file into a colour, taking it from the default palette or from the
 * bytes of a PALETTE record. LookUpColour picks the source and shifts the index, and GetColour
 * then reads the entry.
 */
#include "Biff/BiffRecord/PaletteRecord.h"

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/ColourIndex.h"
#include "Biff/DefaultPalette.h"
#include "model/Color.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t OFFSET_CCV = 0;
const uint32_t OFFSET_FIRST_COLOUR = 2;
const uint32_t COLOUR_SIZE = 4;

}  // namespace

uint32_t PaletteRecord::GetColour(const BiffRecord* pPaletteRecord, uint16_t nIndex)
{
    const ByteView data = pPaletteRecord->GetDataView();
    const uint16_t nNumColor = data.GetUint16(OFFSET_CCV);
    LK_ASSERT(nIndex < nNumColor);
    // Colour 2, for example, starts at 2 + 4 * 2 = 10, behind the count and two colours.
    const uint32_t nColourOffset = OFFSET_FIRST_COLOUR + COLOUR_SIZE * nIndex;
    LK_ASSERT(data.Holds(nColourOffset, COLOUR_SIZE));
    return data.GetUint32(nColourOffset);
}

bool PaletteRecord::LookUpColour(const BiffRecord* pPaletteRecord, uint16_t nColourIndex, Color* pColour)
{
    if (nColourIndex >= DefaultPalette::NUM_COLOUR)
        return false;
    // The basic colours come from the default palette even when a record was read, which also
    // keeps the subtraction below from going under zero.
    if (nColourIndex < ColourIndex::NUM_DEFAULT_PALETTE_ENTRY || pPaletteRecord == nullptr) {
        *pColour = DefaultPalette::GetColour(nColourIndex);
        return true;
    }
    // A value of 0x00C08040 splits into red 0x40, green 0x80 and blue 0xC0.
    const uint32_t nRgb = GetColour(pPaletteRecord, nColourIndex - ColourIndex::NUM_DEFAULT_PALETTE_ENTRY);
    *pColour =
        Color(static_cast<uint8_t>(nRgb), static_cast<uint8_t>(nRgb >> 8), static_cast<uint8_t>(nRgb >> 16));
    return true;
}

}  // namespace Ledgerkite
