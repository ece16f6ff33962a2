#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Ledgerkite {

class BiffRecord;
class Font;
class Style;
class WorkbookGlobals;
class XF;
class XFCRC;
class XFExt;

// Rebuilds the styles of a loaded workbook from the FONT, XF, XFCRC, XFEXT
// and PALETTE records of its globals substream: cell XF 15 + k becomes style
// k. The records are borrowed from the substream's list for the reader's life.
class StyleReader {
public:
    explicit StyleReader(WorkbookGlobals* pGlobals) : m_pGlobals(pGlobals) { }

    // Takes note of the record when it is one of the style records; false otherwise.
    bool ReadRecord(BiffRecord* pBiffRecord);

    // Makes one style per cell XF, from XF 15 on, while the style table takes them.
    void BuildStyles();

private:
    void ApplyFont(Style* pStyle, const XF* pXf) const;
    void ApplyBackground(Style* pStyle, const XF* pXf) const;
    void ApplyXfExt(Style* pStyle, uint16_t nXfIndex) const;

    WorkbookGlobals* m_pGlobals;
    std::vector<Font*> m_pFontVector;
    std::vector<XF*> m_pXfVector;
    // The first XFEXT of each XF: a later one for the same XF never counts.
    std::unordered_map<uint16_t, XFExt*> m_pXfExtMap;
    XFCRC* m_pXfCrc = nullptr;
    BiffRecord* m_pPaletteRecord = nullptr;
};

}  // namespace Ledgerkite
