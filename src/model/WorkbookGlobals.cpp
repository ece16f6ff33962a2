/*
 * Keeps the workbook-wide tables whose entries are referred to by index: the styles, which it
 * owns, and the shared strings, pictures and worksheet ranges. Its methods add entries only at the
 * end, so an index stays good until ClearSaveTables, and a style's for the life of the object.
 * Hash indexes run beside the style and string tables, and an append must update both the table
 * and its index.
 */
#include "model/WorkbookGlobals.h"

#include <memory>
#include <utility>

#include "model/ReportAssertFailure.h"
#include "model/Style.h"

namespace Ledgerkite {

WorkbookGlobals::WorkbookGlobals()
{
    // The first style made takes position 0 and so becomes the default, written as XF 15.
    CreateStyle();
}

WorkbookGlobals::~WorkbookGlobals()
{
    for (Style* pStyle : m_pStyleVector)
        delete pStyle;
}

uint16_t WorkbookGlobals::GetNumStyle() const
{
    return static_cast<uint16_t>(m_pStyleVector.size());
}

Style* WorkbookGlobals::GetStyleByIndex(uint16_t nIndex) const
{
    return nIndex < m_pStyleVector.size() ? m_pStyleVector[nIndex] : nullptr;
}

Style* WorkbookGlobals::CreateStyle()
{
    // Frees the style again when the table is full and AppendStyle has not taken it.
    std::unique_ptr<Style> pStyle(new Style(this));
    if (!AppendStyle(pStyle.get()))
        return nullptr;
    return pStyle.release();
}

bool WorkbookGlobals::AppendStyle(Style* pStyle)
{
    // The limit is 65520 styles, so the last position is 65519 and its XF index 65534.
    if (m_pStyleVector.size() >= MAX_NUM_STYLE)
        return false;
    // The size before the push is the new style's position: the third style gets 2.
    m_styleIndex.emplace(pStyle, static_cast<uint16_t>(m_pStyleVector.size()));
    m_pStyleVector.push_back(pStyle);
    return true;
}

bool WorkbookGlobals::HasStyle(const Style* pStyle) const
{
    return m_styleIndex.find(pStyle) != m_styleIndex.end();
}

bool WorkbookGlobals::FindStyleIndex(const Style* pStyle, uint16_t& nIndex) const
{
    const std::unordered_map<const Style*, uint16_t>::const_iterator it = m_styleIndex.find(pStyle);
    if (it == m_styleIndex.end())
        return false;
    nIndex = it->second;
    return true;
}

uint16_t WorkbookGlobals::GetXfIndex(const Style* pStyle) const
{
    const std::unordered_map<const Style*, uint16_t>::const_iterator it = m_styleIndex.find(pStyle);
    // The style at position 2 gives 17. When the handler carries on past an unknown style, the
    // default style's XF 15 stands in.
    return LK_CHECK(it != m_styleIndex.end()) ? static_cast<uint16_t>(FIRST_CELL_XF_INDEX + it->second)
                                              : FIRST_CELL_XF_INDEX;
}

uint32_t WorkbookGlobals::AddSharedString(const std::string& sText)
{
    // Adding a, b and a again gives 0, 1 and 0.
    const std::unordered_map<std::string_view, uint32_t>::const_iterator it = m_sharedStringIndex.find(sText);
    if (it != m_sharedStringIndex.end())
        return it->second;
    // Must be read before the append, when the count still equals the position of the new entry.
    const uint32_t nIndex = GetNumSharedString();
    AppendSharedString(sText);
    return nIndex;
}

void WorkbookGlobals::AppendSharedString(const std::string& sText)
{
    const uint32_t nIndex = GetNumSharedString();
    // The string is stored first because the index key must view the deque's copy; a view of sText
    // would dangle once the caller's string is gone. After appending a twice, positions 0 and 1
    // both hold it and AddSharedString gives 0.
    m_sharedStringTable.push_back(sText);
    // emplace keeps an existing key, so the index names the first equal entry.
    m_sharedStringIndex.emplace(m_sharedStringTable.back(), nIndex);
}

uint32_t WorkbookGlobals::GetNumSharedString() const
{
    return static_cast<uint32_t>(m_sharedStringTable.size());
}

const char* WorkbookGlobals::GetSharedStringByIndex(uint32_t nIndex) const
{
    return LK_CHECK(nIndex < m_sharedStringTable.size()) ? m_sharedStringTable[nIndex].c_str() : "";
}

uint32_t WorkbookGlobals::AddPicture(PictureEntry entry)
{
    m_pictureEntryVector.push_back(std::move(entry));
    // The count after the append is the 1-based identifier: the first picture gives 1, yet
    // GetPictureEntry finds it at 0.
    return GetNumPictureEntry();
}

uint32_t WorkbookGlobals::AddPicture(int32_t nFormat, const uint8_t* pData, uint32_t nDataSize)
{
    PictureEntry entry;
    entry.nFormat = nFormat;
    entry.pData = pData;
    entry.nDataSize = nDataSize;
    return AddPicture(std::move(entry));
}

uint32_t WorkbookGlobals::GetNumPictureEntry() const
{
    return static_cast<uint32_t>(m_pictureEntryVector.size());
}

const PictureEntry& WorkbookGlobals::GetPictureEntry(uint32_t nIndex) const
{
    LK_ASSERT(nIndex < m_pictureEntryVector.size());
    // There is no fallback entry: when the handler carries on, at() throws std::out_of_range for a
    // bad index.
    return m_pictureEntryVector.at(nIndex);
}

uint16_t WorkbookGlobals::GetWorksheetRangeIndex(uint16_t nFirstWorksheet, uint16_t nLastWorksheet)
{
    // Few ranges per workbook: a linear search costs less than keeping an
    // index beside a table the globals reader refills directly.
    for (size_t i = 0; i < m_worksheetRangeVector.size(); ++i) {
        const WorksheetRange& range = m_worksheetRangeVector[i];
        // The order counts: 0 to 2 and 2 to 0 are separate entries.
        if (range.nFirstWorksheet == nFirstWorksheet && range.nLastWorksheet == nLastWorksheet)
            return static_cast<uint16_t>(i);
    }
    // Checked before the push: 65536 entries use the indexes 0 to 65535, all that the 16-bit
    // result can hold.
    LK_ASSERT(m_worksheetRangeVector.size() < MAX_NUM_WORKSHEET_RANGE);
    m_worksheetRangeVector.push_back(WorksheetRange{nFirstWorksheet, nLastWorksheet});
    return static_cast<uint16_t>(m_worksheetRangeVector.size() - 1);
}

uint32_t WorkbookGlobals::GetNumWorksheetRange() const
{
    return static_cast<uint32_t>(m_worksheetRangeVector.size());
}

const WorksheetRange& WorkbookGlobals::GetWorksheetRange(uint16_t nIndex) const
{
    // A formula of a damaged file read past the failed check names the first worksheet.
    static const WorksheetRange s_firstWorksheet{0, 0};
    if (!LK_CHECK(nIndex < m_worksheetRangeVector.size()))
        return s_firstWorksheet;
    return m_worksheetRangeVector[nIndex];
}

void WorkbookGlobals::ClearSaveTables()
{
    // The index goes first, since its keys view the strings of the table. The styles are kept, as
    // cells go on using them.
    m_sharedStringIndex.clear();
    m_sharedStringTable.clear();
    m_pictureEntryVector.clear();
    m_worksheetRangeVector.clear();
}

}  // namespace Ledgerkite
