#include "Biff/StyleReader.h"

#include <algorithm>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/Font.h"
#include "Biff/BiffRecord/PaletteRecord.h"
#include "Biff/BiffRecord/XF.h"
#include "Biff/BiffRecord/XFCRC.h"
#include "Biff/BiffRecord/XFExt.h"
#include "model/Color.h"
#include "model/Style.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

namespace {

// The file's FONT indexes skip 4, which names no record.
const uint16_t MISSING_FONT_INDEX = 4;

}  // namespace

bool StyleReader::ReadRecord(BiffRecord* pBiffRecord)
{
    switch (pBiffRecord->GetType()) {
    case BiffRecord::TYPE_FONT:
        m_pFontVector.push_back(static_cast<Font*>(pBiffRecord));
        return true;
    case BiffRecord::TYPE_XF:
        m_pXfVector.push_back(static_cast<XF*>(pBiffRecord));
        return true;
    case BiffRecord::TYPE_XF_CRC:
        m_pXfCrc = static_cast<XFCRC*>(pBiffRecord);
        return true;
    case BiffRecord::TYPE_XF_EXT: {
        XFExt* pXfExt = static_cast<XFExt*>(pBiffRecord);
        m_pXfExtMap.emplace(pXfExt->GetXfIndex(), pXfExt);
        return true;
    }
    case BiffRecord::TYPE_PALETTE:
        m_pPaletteRecord = pBiffRecord;
        return true;
    default:
        return false;
    }
}

void StyleReader::BuildStyles()
{
    const bool bXfExtCounts = m_pXfCrc != nullptr && m_pXfCrc->IsValid(m_pXfVector);
    for (size_t i = WorkbookGlobals::FIRST_CELL_XF_INDEX; i < m_pXfVector.size(); ++i) {
        Style* pStyle = i == WorkbookGlobals::FIRST_CELL_XF_INDEX ? m_pGlobals->GetStyleByIndex(0)
                                                                  : m_pGlobals->CreateStyle();
        // A full table takes no more styles: the cells of the XFs behind keep the default.
        if (pStyle == nullptr)
            return;
        const XF* pXf = m_pXfVector[i];
        ApplyFont(pStyle, pXf);
        ApplyBackground(pStyle, pXf);
        if (bXfExtCounts && pXf->GetHasXFExt())
            ApplyXfExt(pStyle, static_cast<uint16_t>(i));
    }
}

void StyleReader::ApplyFont(Style* pStyle, const XF* pXf) const
{
    uint16_t nFontIndex = pXf->GetFontIndex();
    if (nFontIndex > MISSING_FONT_INDEX)
        --nFontIndex;
    // An XF naming no FONT that was read keeps the default font.
    if (nFontIndex >= m_pFontVector.size())
        return;
    const Font* pFont = m_pFontVector[nFontIndex];
    pStyle->SetFont(pFont->GetName().c_str());
    // Saturate first: cutting 273 pixels to 8 bits would give 17, not the largest size.
    pStyle->SetSize(static_cast<uint8_t>(std::clamp<int32_t>(pFont->GetSize(), 0, UINT8_MAX)));
    pStyle->SetBold(pFont->GetBold());
    pStyle->SetItalic(pFont->GetItalic());
    pStyle->SetUnderline(pFont->GetUnderline());
    Color colour(0, 0, 0);
    if (PaletteRecord::LookUpColour(m_pPaletteRecord, pFont->GetColourIndex(), &colour))
        pStyle->SetColor(colour);
}

void StyleReader::ApplyBackground(Style* pStyle, const XF* pXf) const
{
    Color colour(0, 0, 0);
    if (PaletteRecord::LookUpColour(m_pPaletteRecord, pXf->GetBackgroundColourIndex(), &colour))
        pStyle->SetBackgroundColor(colour);
}

void StyleReader::ApplyXfExt(Style* pStyle, uint16_t nXfIndex) const
{
    const auto it = m_pXfExtMap.find(nXfIndex);
    if (it == m_pXfExtMap.end())
        return;
    XFExt* pXfExt = it->second;
    // Each colour is the record's one colour field: copy it before asking for the next.
    if (const Color* pTextColour = pXfExt->GetTextColour())
        pStyle->SetColor(*pTextColour);
    if (const Color* pFillColour = pXfExt->GetFillColour())
        pStyle->SetBackgroundColor(*pFillColour);
}

}  // namespace Ledgerkite
