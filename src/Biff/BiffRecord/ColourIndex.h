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

    // True for an index of the palette proper (8-63), which a PALETTE record may redefine.
    static constexpr bool IsCustomPaletteEntry(uint16_t nColourIndex)
    {
        return nColourIndex >= NUM_DEFAULT_PALETTE_ENTRY &&
               nColourIndex < NUM_DEFAULT_PALETTE_ENTRY + NUM_CUSTOM_PALETTE_ENTRY;
    }
};

}  // namespace Ledgerkite
