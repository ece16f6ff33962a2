#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/PictureEntry.h"
#include "model/WorksheetRange.h"

namespace Ledgerkite {

class Style;

// The workbook-wide tables: the styles (style k is written as cell XF 15 + k,
// style 0 is the default), and the three tables a save refills: the shared
// strings, the pictures and the worksheet ranges of 3-D references.
//
// The searches of AddSharedString, GetXfIndex and HasStyle go through hash
// indexes that give the results of a linear search: the first equal entry.
class WorkbookGlobals {
public:
    static constexpr uint16_t FIRST_CELL_XF_INDEX = 15;
    // The file counts its XF records (the 15 style XFs and one per style) in
    // 16 bits, so that count must not pass 65535.
    static constexpr size_t MAX_NUM_STYLE = 65535 - FIRST_CELL_XF_INDEX;
    static constexpr size_t MAX_NUM_WORKSHEET_RANGE = 65536;

    // Empty tables and style 0.
    WorkbookGlobals();
    virtual ~WorkbookGlobals();
    WorkbookGlobals(const WorkbookGlobals&) = delete;
    WorkbookGlobals& operator=(const WorkbookGlobals&) = delete;

    uint16_t GetNumStyle() const;
    Style* GetStyleByIndex(uint16_t nIndex) const;
    // NULL when the table is full (the new style's XF index would pass 65535).
    Style* CreateStyle();
    // Whether the style is one of this table's (false for NULL).
    bool HasStyle(const Style* pStyle) const;
    // The style's position in this table; false, nIndex untouched, for a
    // style of another table or NULL.
    bool FindStyleIndex(const Style* pStyle, uint16_t& nIndex) const;
    // 15 + the style's position; a style of another table fails a check.
    uint16_t GetXfIndex(const Style* pStyle) const;

    // The index of the first entry equal to the text, appended when none is.
    uint32_t AddSharedString(const std::string& sText);
    // Appends without searching, as a loaded SST lists its strings.
    void AppendSharedString(const std::string& sText);
    uint32_t GetNumSharedString() const;
    // The index must be below GetNumSharedString (a check).
    const char* GetSharedStringByIndex(uint32_t nIndex) const;

    // Appends the picture and returns the number of entries, which is its
    // 1-based BLIP identifier.
    uint32_t AddPicture(PictureEntry entry);
    // A bitmap's entry; a metafile's needs the frame and deflated bytes that
    // OfficeArtBlipRecord::MakePictureEntry gives it.
    uint32_t AddPicture(int32_t nFormat, const uint8_t* pData, uint32_t nDataSize);
    uint32_t GetNumPictureEntry() const;
    // The index must be below GetNumPictureEntry (a check).
    const PictureEntry& GetPictureEntry(uint32_t nIndex) const;

    // The index of the first entry of m_worksheetRangeVector with these
    // indexes, appended when none is.
    uint16_t GetWorksheetRangeIndex(uint16_t nFirstWorksheet, uint16_t nLastWorksheet);
    uint32_t GetNumWorksheetRange() const;
    // The index must be below GetNumWorksheetRange (a check).
    const WorksheetRange& GetWorksheetRange(uint16_t nIndex) const;

    // Empties the shared strings, pictures and worksheet ranges before a save.
    void ClearSaveTables();

protected:
    // EXTERNSHEET's table; the globals reader refills it directly.
    std::vector<WorksheetRange> m_worksheetRangeVector;

private:
    // The one place styles join the table: false (the caller keeps the
    // style) when the table is full.
    bool AppendStyle(Style* pStyle);

    // A deque never moves its strings, so the index can view them in place.
    std::deque<std::string> m_sharedStringTable;
    std::unordered_map<std::string_view, uint32_t> m_sharedStringIndex;
    std::vector<PictureEntry> m_pictureEntryVector;
    std::vector<Style*> m_pStyleVector;
    std::unordered_map<const Style*, uint16_t> m_styleIndex;
};

}  // namespace Ledgerkite
