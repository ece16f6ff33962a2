#pragma once

#include <cstdint>

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

class Formula;
class WorkbookGlobals;

// FORMULA: a cell holding a formula as parsed-expression bytes (rgce), with a
// cached result that the system neither writes nor reads.
class FormulaRecord : public CellRecord {
public:
    // Copies the nCce bytes of pRgce; the formula is marked to be calculated
    // whenever the file is opened, so the zero cached result is never shown.
    FormulaRecord(uint16_t nColumn, uint16_t nRow, uint16_t nXfIndex, const uint8_t* pRgce, uint16_t nCce);
    // The data must hold the fixed fields and the cce bytes of rgce.
    FormulaRecord(const BiffRecordHeader& header, Stream* pStream);

    // A new Formula, which the caller owns, decoded from rgce with pGlobals as
    // the context of its worksheet-qualified references.
    Formula* CreateFormula(WorkbookGlobals* pGlobals) const;

    // The cce bytes of rgce, as CreateFormula decodes them.
    ByteView GetParsedExpression() const;
    // The 8 bytes of the cached result: a double, or when its bytes 6 and 7
    // are FF FF, a result kind in byte 0 (text, boolean, error, empty text)
    // with a boolean's or error's value in byte 2.
    ByteView GetCachedResult() const;

private:
#pragma pack(push, 1)
    struct DataStruct {
        CellHeader header;
        uint64_t val;
        uint16_t grbit;
        uint32_t chn;
        uint16_t cce;
    };
#pragma pack(pop)

    uint16_t GetParsedExpressionSize() const;
};

}  // namespace Ledgerkite
