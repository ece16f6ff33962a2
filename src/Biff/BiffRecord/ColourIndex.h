#pragma once

#include <cstdint>

namespace Ledgerkite {

// Colour indexes of the file, as FONT, XF and PALETTE records name colours:
// 0-7 the basic colours, 8-63 the palette, then system colours and the
// automatic font colour.
class ColourIndex {
public:
    static constexpr uint16_t NUM_DEFAULT_PALETTE_ENTRY = 8;
    static constexpr uint16_t NUM_CUSTOM_PALETTE_ENTRY = 56;
    static constexpr uint16_t DEFAULT_FOREGROUND = 0x40;
    static constexpr uint16_t DEFAULT_BACKGROUND = 0x41;
    static constexpr uint16_t DEFAULT_TOOL_TIP_TEXT = 0x51;
    static constexpr uint16_t DEFAULT_FONT_AUTOMATIC = 0x7FFF;

    // Check, with the text the records have always reported, that a FONT's
    // colour is a palette entry, the tool-tip text colour or the automatic font
    // colour, and that an XF's fill is a palette entry or the default
    // foreground (no fill) or background; false after a failed check.
    static bool CheckFontColour(uint16_t nColourIndex);
    static bool CheckFillColour(uint16_t nColourIndex);

private:
    static bool CheckPaletteEntryOr(uint16_t nColourIndex, uint16_t nFirstOther, uint16_t nSecondOther,
                                    const char* szCheckText);
};

}  // namespace Ledgerkite
