#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"
#include "model/Color.h"

namespace Ledgerkite {

// XFEXT: full RGB colours that override the palette colours of one XF.
class XFExt : public BiffRecord {
public:
    // Either colour may be NULL: its entry then carries no colour.
    XFExt(uint16_t ixfe, const Color* pFillColour, const Color* pTextColour);
    // A record whose extension entries run past its data fails a check.
    XFExt(const BiffRecordHeader& header, Stream* pStream);

    uint16_t GetXfIndex() const;
    // The colour of the first entry of that kind when it is an RGB colour,
    // else NULL. The pointer is the record's own colour field: the next colour
    // lookup on this record overwrites it.
    const Color* GetTextColour();
    const Color* GetFillColour();

private:
    const Color* FindColour(uint16_t nExtType);

    Color m_colour;
};

}  // namespace Ledgerkite
