#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Biff/BiffRecordList.h"
#include "model/WorkbookGlobals.h"

namespace Ledgerkite {

class Color;
class MsoDrawingGroupRecord;
class Worksheet;

// The globals of a loaded workbook: the model's WorkbookGlobals plus what the
// file layer keeps beside them: the records of the globals substream, the
// worksheet names of its BOUNDSHEET records in file order, and the drawing
// group record in which the worksheets find their pictures. Only the reading
// of a globals substream makes one; a workbook made in memory has a plain
// WorkbookGlobals.
class BiffWorkbookGlobals : public WorkbookGlobals {
public:
    // Colour indexes of the file: 0-7 the basic colours, 8-63 the palette,
    // then system colours and the automatic font colour.
    static constexpr uint16_t NUM_DEFAULT_PALETTE_ENTRY = 8;
    static constexpr uint16_t NUM_CUSTOM_PALETTE_ENTRY = 56;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_FOREGROUND = 0x40;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_BACKGROUND = 0x41;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_TOOL_TIP_TEXT = 0x51;
    static constexpr uint16_t PALETTE_INDEX_DEFAULT_FONT_AUTOMATIC = 0x7FFF;

    BiffWorkbookGlobals() = delete;
    ~BiffWorkbookGlobals() override;

    // Borrowed from the record list; NULL when the substream had none.
    MsoDrawingGroupRecord* GetMsoDrawingGroupRecord() const { return m_pMsoDrawingGroupRecord; }

    // Takes the next worksheet name, in BOUNDSHEET order; "" once every name
    // has been taken (more worksheet substreams than BOUNDSHEET records), so
    // such a worksheet keeps the empty name it starts with.
    std::string PopWorksheetName();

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
    // Owns every record of the substream, the drawing group record included.
    std::unique_ptr<BiffRecordList> m_pBiffRecordList;
    std::deque<std::string> m_worksheetNameQueue;
    MsoDrawingGroupRecord* m_pMsoDrawingGroupRecord = nullptr;
};

}  // namespace Ledgerkite
