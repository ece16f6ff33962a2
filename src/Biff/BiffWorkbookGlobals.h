#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Biff/BiffRecord/ColourIndex.h"
#include "Biff/BiffRecordList.h"
#include "Biff/BoundSheet.h"
#include "Biff/CopyBudget.h"
#include "Biff/OpenedSubstream.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

class Color;
class MsoDrawingGroupRecord;
class OfficeArtContainerRecord;
class Stream;
class Style;
class Worksheet;

// The globals of a loaded workbook: the model's WorkbookGlobals plus what the
// file layer keeps beside them: the records of the globals substream, the
// sheets of its BOUNDSHEET records in file order, and the drawing
// group record in which the worksheets find their pictures. Only the reading
// of a globals substream makes one; a workbook made in memory has a plain
// WorkbookGlobals.
class BiffWorkbookGlobals : public WorkbookGlobals {
public:
    // Colour indexes of the file, under the names the globals have always given them.
    static constexpr uint16_t NUM_DEFAULT_PALETTE_ENTRY = ColourIndex::NUM_DEFAULT_PALETTE_ENTRY;
    static constexpr uint16_t NUM_CUSTOM_PALETTE_ENTRY = ColourIndex::NUM_CUSTOM_PALETTE_ENTRY;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_FOREGROUND = ColourIndex::DEFAULT_FOREGROUND;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_BACKGROUND = ColourIndex::DEFAULT_BACKGROUND;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_TOOL_TIP_TEXT = ColourIndex::DEFAULT_TOOL_TIP_TEXT;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_FONT_AUTOMATIC = ColourIndex::DEFAULT_FONT_AUTOMATIC;

    BiffWorkbookGlobals() = delete;
    ~BiffWorkbookGlobals() override;

    // Borrowed from the record list; NULL when the substream had none.
    MsoDrawingGroupRecord* GetMsoDrawingGroupRecord() const { return m_pMsoDrawingGroupRecord; }

    // The sheets of the BOUNDSHEET records, in record order.
    const std::vector<BoundSheet>& GetBoundSheets() const { return m_boundSheetVector; }

    // Reading a globals substream.
    // Reads the substream that the BOF record (of type 5, owned with its
    // memory from the call on) opens, with the stream standing just behind it,
    // and rebuilds the shared strings, the worksheet names, the styles and the
    // worksheet ranges.
    BiffWorkbookGlobals(OpenedSubstream opened, Stream* pStream);
    // The style of cell XF nXfIndex; NULL for a style XF (0-14) and for an XF
    // that made no style, so that such a cell keeps the style it has.
    Style* GetStyleByXfIndex(uint16_t nXfIndex) const;
    // The picture store of the drawing group, NULL when there is none.
    const OfficeArtContainerRecord* GetBStoreContainerRecord() const { return m_pBStoreContainerRecord; }
    // Whether 3-D references through XTI nIxti point into another workbook
    // (their SUPBOOK is not this workbook's own).
    bool IsExternalWorksheetRange(uint16_t nIxti) const;
    bool HasExternalWorksheetRange() const { return m_bHasExternalWorksheetRange; }
    // Counts text and picture bytes a load copies into the model; false,
    // after a failed check, past the bound for this file.
    bool ChargeCopiedBytes(uint64_t nBytes) { return m_copyBudget.Charge(nBytes); }

    // Appends the globals substream of a save to the list, which the caller
    // writes to the stream once every size is known. Every worksheet's
    // substream must be built and its size stored first. False after a failed
    // check: a drawing group or a stream position that would pass its 32-bit field.
    static bool Write(const WorkbookGlobals* pGlobals, std::vector<Worksheet*> worksheets,
                      BiffRecordList* pList);
    // The nearest colour of the default palette (8-63, the first of equally
    // near ones); 254 for no colour.
    static uint8_t GetPaletteIndex(const Color* pColor);

private:
    void ReadRecords();
    void ReadSharedStrings(BiffRecord* pBiffRecord);
    void ReadBoundSheet(BiffRecord* pBiffRecord);
    void ReadExternSheet(BiffRecord* pBiffRecord);
    void FindBStore();

    // Owns every record of the substream, the drawing group record included.
    std::unique_ptr<BiffRecordList> m_pBiffRecordList;
    std::vector<BoundSheet> m_boundSheetVector;
    MsoDrawingGroupRecord* m_pMsoDrawingGroupRecord = nullptr;

    // Read with the substream.
    const OfficeArtContainerRecord* m_pBStoreContainerRecord = nullptr;
    // Per SUPBOOK in file order: whether it stands for this workbook.
    std::vector<bool> m_bInternalSupBookVector;
    // Per entry of m_worksheetRangeVector.
    std::vector<bool> m_bExternalWorksheetRangeVector;
    bool m_bHasExternalWorksheetRange = false;
    CopyBudget m_copyBudget;
};

}  // namespace Ledgerkite
