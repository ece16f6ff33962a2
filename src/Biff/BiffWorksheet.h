#pragma once

#include <cstdint>
#include <memory>

#include "Biff/BiffRecordList.h"
#include "Biff/OpenedSubstream.h"
#include "Biff/SheetAnchor.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

class BiffWorkbookGlobals;
class Stream;
class Workbook;
class WorkbookGlobals;

// The class of every worksheet: the model's Worksheet plus what the file
// layer keeps beside it: the byte size of its substream, which a save
// computes before it places the worksheets' stream positions, and the
// records a loaded worksheet was read from. Those stay read-only: a save
// builds new records from the model.
class BiffWorksheet : public Worksheet {
public:
    // A new, empty worksheet of the workbook.
    explicit BiffWorksheet(Workbook* pOwner);
    ~BiffWorksheet() override;

    // Reading a worksheet substream.
    // Reads the substream that the BOF record (of type 0x10, owned with its
    // memory from the call on) opens, with the stream standing just behind it,
    // into a worksheet of pOwner, whose globals pGlobals are already read. The
    // caller appends it and names it.
    BiffWorksheet(Workbook* pOwner, BiffWorkbookGlobals* pGlobals, OpenedSubstream opened, Stream* pStream);

    void SetStreamSize(uint32_t nStreamSize) { m_nStreamSize = nStreamSize; }
    uint32_t GetStreamSize() const { return m_nStreamSize; }

    // Appends the worksheet's substream, BOF to EOF, to the list. Fills the
    // per-save tables of the globals: shared strings, pictures, worksheet
    // ranges of qualified references.
    static void Write(const BiffWorksheet* pWorksheet, WorkbookGlobals* pGlobals, BiffRecordList* pList);
    // A picture's cell anchor from its position and size in pixels, over
    // this worksheet's column widths and row heights.
    void ComputeAnchor(SheetAnchor* pAnchor, uint16_t nColumn, uint16_t nSubX, uint16_t nWidth, uint16_t nRow,
                       uint16_t nSubY, uint16_t nHeight) const;

private:
    uint32_t m_nStreamSize = 0;
    // NULL for a worksheet made in memory.
    std::unique_ptr<BiffRecordList> m_pBiffRecordList;
};

}  // namespace Ledgerkite
