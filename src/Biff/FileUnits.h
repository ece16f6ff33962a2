#pragma once

#include <algorithm>
#include <cstdint>

namespace Ledgerkite {

// Conversions between the model's pixels and the units of the file. Values
// going into a 16-bit field are clamped to the largest the readers accept,
// never cut to their low bits; values read back saturate at the model's range.
class FileUnits {
public:
    // Twentieths of a point per pixel: row heights (miyRw) and font heights (dyHeight).
    static constexpr uint32_t TWIPS_PER_PIXEL = 15;
    // The widest column (255 characters) and the tallest row (409.6 points) a file holds.
    static constexpr uint32_t MAX_COLUMN_WIDTH = 0xFF00;
    static constexpr uint32_t MAX_ROW_HEIGHT = 0x2000;
    // Bit 15 of a ROW record's miyRw is a flag, not part of the height.
    static constexpr uint16_t ROW_HEIGHT_MASK = 0x7FFF;

    // coldx, in 1/256 of a character's width: 64 pixels give 2340, 100 give 3657.
    static uint16_t ToColumnWidth(uint16_t nPixels)
    {
        return static_cast<uint16_t>(std::min<uint32_t>(nPixels * 65426u / 1789u, MAX_COLUMN_WIDTH));
    }
    static uint16_t FromColumnWidth(uint16_t nColumnWidth)
    {
        return Saturate((nColumnWidth * 1789u + 32713u) / 65426u);
    }

    // miyRw, in twips: the default 20 pixels give 300.
    static uint16_t ToRowHeight(uint16_t nPixels)
    {
        return static_cast<uint16_t>(std::min<uint32_t>(nPixels * TWIPS_PER_PIXEL, MAX_ROW_HEIGHT));
    }
    static uint16_t FromRowHeight(uint16_t nRowHeight)
    {
        // Rounded to the nearest pixel; with an odd TWIPS_PER_PIXEL no height lies halfway.
        return Saturate(((nRowHeight & ROW_HEIGHT_MASK) + TWIPS_PER_PIXEL / 2) / TWIPS_PER_PIXEL);
    }

    // The sizes a reader of the saved file sees: the same pixels, but for
    // columns and rows too large for their field, which come back clamped.
    static uint16_t SavedColumnWidth(uint16_t nPixels) { return FromColumnWidth(ToColumnWidth(nPixels)); }
    static uint16_t SavedRowHeight(uint16_t nPixels) { return FromRowHeight(ToRowHeight(nPixels)); }

    // dyHeight, in twips; font sizes are at most 255 pixels.
    static uint16_t ToFontHeight(uint8_t nPixels) { return static_cast<uint16_t>(nPixels * TWIPS_PER_PIXEL); }
    static uint8_t FromFontHeight(uint16_t nFontHeight)
    {
        return static_cast<uint8_t>(std::min<uint32_t>(nFontHeight / TWIPS_PER_PIXEL, UINT8_MAX));
    }

private:
    static uint16_t Saturate(uint32_t nValue)
    {
        return static_cast<uint16_t>(std::min<uint32_t>(nValue, UINT16_MAX));
    }
};

}  // namespace Ledgerkite
