#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// The colour index that FONT and XF fields give for the automatic colour.
const uint16_t AUTOMATIC_COLOUR = 0x7FFF;
// The fill colour index of no fill.
const uint16_t NO_FILL = 64;

// A FONT record of that name, height and colour index.
std::vector<uint8_t> FontBytes(const std::string& sName, uint16_t dyHeight = 200,
                               uint16_t nColourIndex = AUTOMATIC_COLOUR);
// An XF naming the file's font index ifnt, with a solid fill of colour index
// nFill (none when negative).
std::vector<uint8_t> XfBytes(uint16_t ifnt, int nFill = -1, bool bHasXfExt = false);
// Five fonts (the file's indexes 0-3 and 5) and 15 style XFs naming font 0.
std::vector<uint8_t> FontsAndStyleXfs();

}  // namespace TestSupport
