#pragma once

namespace Ledgerkite {

class BiffWorkbookGlobals;
class BoolErrRecord;
class CellRecord;
class LabelRecord;
class LabelSstRecord;
class LoadedCells;
class MulBlank;
class MulRkRecord;
class NumberRecord;
class RkRecord;

// Reads the records of a worksheet's value cells, each into its cell with
// the cell's style: texts (shared or the record's own), numbers, booleans
// and blanks, the MUL records' runs of them included. A cell past the last
// column is passed over.
class CellReader {
public:
    // The globals hold the shared strings that LABELSST names.
    CellReader(LoadedCells* pCells, const BiffWorkbookGlobals* pGlobals);

    void ReadLabelSst(const LabelSstRecord& record);
    // LABEL and RSTRING.
    void ReadLabel(const LabelRecord& record);
    void ReadBlank(const CellRecord& record);
    void ReadNumber(const NumberRecord& record);
    void ReadRk(const RkRecord& record);
    // A boolean; an error value makes no cell.
    void ReadBoolErr(const BoolErrRecord& record);
    void ReadMulRk(const MulRkRecord& record);
    void ReadMulBlank(const MulBlank& record);

private:
    LoadedCells* m_pCells;
    const BiffWorkbookGlobals* m_pGlobals;
};

}  // namespace Ledgerkite
