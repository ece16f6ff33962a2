/*
 * Looks colours up in a constant table of 64 red, green and blue triples, so a call builds and
 * changes no state. Entries 8 to 15 repeat 0 to 7: index 2 and index 10 both give pure red.
 */
#include "Biff/DefaultPalette.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// One byte per channel, in the order the table's braces list them; reordering the fields would
// swap channels throughout the table without a compile error.
struct Rgb {
    uint8_t nRed;
    uint8_t nGreen;
    uint8_t nBlue;
};

// clang-format off
const Rgb COLOURS[DefaultPalette::NUM_COLOUR] = {
    // 0-7: black, white, red, green, blue, yellow, magenta, cyan.
    {0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},
    {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
    // 8-63: the default palette.
    {0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},
    {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
    {128, 0, 0}, {0, 128, 0}, {0, 0, 128}, {128, 128, 0},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {128, 128, 128},
    {153, 153, 255}, {153, 51, 102}, {255, 255, 204}, {204, 255, 255},
    {102, 0, 102}, {255, 128, 128}, {0, 102, 204}, {204, 204, 255},
    {0, 0, 128}, {255, 0, 255}, {255, 255, 0}, {0, 255, 255},
    {128, 0, 128}, {128, 0, 0}, {0, 128, 128}, {0, 0, 255},
    {0, 204, 255}, {204, 255, 255}, {204, 255, 204}, {255, 255, 153},
    {153, 204, 255}, {255, 153, 204}, {204, 153, 255}, {255, 204, 153},
    {51, 102, 255}, {51, 204, 204}, {153, 204, 0}, {255, 204, 0},
    {255, 153, 0}, {255, 102, 0}, {102, 102, 153}, {150, 150, 150},
    {0, 51, 102}, {51, 153, 102}, {0, 51, 0}, {51, 51, 0},
    {153, 51, 0}, {153, 51, 102}, {51, 51, 153}, {51, 51, 51},
};
// clang-format on
}  // namespace

Color DefaultPalette::GetColour(uint16_t nColourIndex)
{
    LK_ASSERT(nColourIndex < NUM_COLOUR);
    // The range is tested again so that the table is not read past its end where execution goes on
    // after the assert: index 64 gives entry 0, black.
    const Rgb& rgb = COLOURS[nColourIndex < NUM_COLOUR ? nColourIndex : 0];
    return Color(rgb.nRed, rgb.nGreen, rgb.nBlue);
}

}  // namespace Ledgerkite
