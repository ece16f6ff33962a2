#pragma once

#include <cstdint>

#include "Biff/BiffRecord/ColourIndex.h"
#include "model/Color.h"

namespace Ledgerkite {

// The colours that the file's colour indexes 0-63 name when no PALETTE record
// replaces them: 0-7 the basic colours, 8-63 the BIFF8 default palette.
class DefaultPalette {
public:
    static constexpr uint16_t NUM_COLOUR =
        ColourIndex::NUM_DEFAULT_PALETTE_ENTRY + ColourIndex::NUM_CUSTOM_PALETTE_ENTRY;

    // nColourIndex must be below NUM_COLOUR.
    static Color GetColour(uint16_t nColourIndex);
};

}  // namespace Ledgerkite
