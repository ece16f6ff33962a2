#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// XF: one cell or style format: its font, number format, alignment, borders and fill.
class XF : public BiffRecord {
public:
    // Every field given; fLocked is set and the vertical alignment is bottom.
    // Each value keeps only as many low bits as its field is wide.
    XF(uint16_t ifnt, uint16_t ifmt, bool fStyle, uint16_t ixfParent, bool fAtrNum, bool fAtrFnt,
       bool fAtrAlc, bool fAtrBdr, bool fAtrPat, bool fAtrProt, uint8_t dgLeft, uint8_t dgRight,
       uint8_t dgTop, uint8_t dgBottom, uint8_t icvLeft, uint8_t icvRight, uint8_t icvTop, uint8_t icvBottom,
       bool fHasXFExt, uint8_t fls, uint8_t icvFore, uint8_t icvBack);
    // A cell XF naming the FONT record at nFontPosition; nBackgroundColourIndex
    // 64 means no fill, any other allowed index a solid fill of that colour.
    XF(uint16_t nFontPosition, uint16_t nBackgroundColourIndex, bool bHasXFExt);
    // A record shorter than the 20 bytes of an XF fails a check.
    XF(const BiffRecordHeader& header, Stream* pStream);

    static constexpr uint16_t NO_BACKGROUND_COLOUR_INDEX = 254;

    // As stored: the FONT index of the file, which skips 4.
    uint16_t GetFontIndex() const;
    // icvFore for a solid fill, else NO_BACKGROUND_COLOUR_INDEX.
    uint16_t GetBackgroundColourIndex() const;
    bool GetHasXFExt() const;

private:
    static constexpr uint32_t DATA_SIZE = 20;
};

}  // namespace Ledgerkite
