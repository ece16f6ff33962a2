/*
 * Checks colour indexes against one shared palette range plus two special values that differ
 * between fonts and fills. Both public checks pass their special values and their own message to a
 * common helper.
 */
#include "Biff/BiffRecord/ColourIndex.h"

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// The texts the two checks have always reported, in the order of CheckKind.
enum CheckKind { FONT_COLOUR, FILL_COLOUR };
// Indexed by CheckKind, so a new kind needs its text at the same position.
const char* const CHECK_TEXT[] = {
    "nColourIndex >= BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY && "
    "nColourIndex < BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY + "
    "BiffWorkbookGlobals::NUM_CUSTOM_PALETTE_ENTRY || "
    "nColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_TOOL_TIP_TEXT || "
    "nColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FONT_AUTOMATIC",
    "nBackgroundColourIndex >= BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY && "
    "nBackgroundColourIndex < BiffWorkbookGlobals::NUM_DEFAULT_PALETTE_ENTRY + "
    "BiffWorkbookGlobals::NUM_CUSTOM_PALETTE_ENTRY || "
    "nBackgroundColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_FOREGROUND || "
    "nBackgroundColourIndex == BiffWorkbookGlobals::PALETTE_INDEX_DEFAULT_BACKGROUND",
};

}  // namespace

bool ColourIndex::CheckFontColour(uint16_t nColourIndex)
{
    return CheckPaletteEntryOr(nColourIndex, DEFAULT_TOOL_TIP_TEXT, DEFAULT_FONT_AUTOMATIC,
                               CHECK_TEXT[FONT_COLOUR]);
}

bool ColourIndex::CheckFillColour(uint16_t nColourIndex)
{
    return CheckPaletteEntryOr(nColourIndex, DEFAULT_FOREGROUND, DEFAULT_BACKGROUND, CHECK_TEXT[FILL_COLOUR]);
}

bool ColourIndex::CheckPaletteEntryOr(uint16_t nColourIndex, uint16_t nFirstOther, uint16_t nSecondOther,
                                      const char* szCheckText)
{
    // Accepts 8 to 63; the basic colours 0 to 7 fail both checks.
    const bool bPaletteEntry = nColourIndex >= NUM_DEFAULT_PALETTE_ENTRY &&
                               nColourIndex < NUM_DEFAULT_PALETTE_ENTRY + NUM_CUSTOM_PALETTE_ENTRY;
    // The special values decide the rest: 0x40 passes as a fill but fails as a font colour. The
    // caller's text is reported because the condition here uses the helper's own parameter names.
    return LK_CHECK_TEXT(bPaletteEntry || nColourIndex == nFirstOther || nColourIndex == nSecondOther,
                         szCheckText);
}

}  // namespace Ledgerkite
