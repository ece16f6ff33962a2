#pragma once

#include <cstdint>
#include <vector>

namespace Ledgerkite {

class BiffRecordList;
class Color;
class SheetRecord;
class WorkbookGlobals;
class Worksheet;
class XF;

// Builds the workbook-globals substream, BOF to EOF, from the styles and the
// per-save tables that writing the worksheets filled, with each BOUNDSHEET
// pointing at its worksheet's substream, which follow the globals back to back.
class WorkbookGlobalsWriter {
public:
    WorkbookGlobalsWriter(const WorkbookGlobals* pGlobals, const std::vector<Worksheet*>& worksheets,
                          BiffRecordList* pList);

    // False after a failed check: a drawing group or a stream position too
    // large for its 32-bit field. Each is found before the records are made.
    bool Write();

    // The bytes the drawing group of the picture table takes in the stream,
    // headers of its continuations included; 0 without pictures.
    static uint64_t GetDrawingGroupTotalSize(const WorkbookGlobals* pGlobals);

    // The palette index nearest to the colour, first entry on ties (the
    // palette repeats colours); 254 for no colour.
    static uint8_t GetPaletteIndex(const Color* pColor);

private:
    void WriteBof();
    void WritePreamble();
    void WriteFonts();
    void WriteFormat();
    void WriteCellFormats();
    void WriteCellFormatExtensions();
    void WriteWorksheetNames();
    void WriteExternalReferences();
    bool WriteDrawingGroup();
    void WriteSharedStrings();
    void WriteBookExtension();
    void WriteEof();
    // The back-reference the format demands: every worksheet's BOF position.
    bool SetWorksheetPositions();

    const WorkbookGlobals* m_pGlobals;
    const std::vector<Worksheet*>& m_worksheets;
    BiffRecordList* m_pList;
    // Borrowed from the list.
    std::vector<XF*> m_pXfVector;
    std::vector<SheetRecord*> m_pSheetRecordVector;
};

}  // namespace Ledgerkite
