#pragma once

#include <cstdint>

#include "Biff/BiffRecord/CellRecord.h"

namespace Ledgerkite {

class Formula;
class WorkbookGlobals;

// FORMULA: a cell holding a formula as parsed-expression bytes (rgce), with a
// cached result that we leave zero when writing. A reader keeps the result
// where it keeps no formula.
class FormulaRecord : public CellRecord {
public:
    // The kinds of a cached result that is no number. Kind 2, an error with a
    // BOOLERR error code for its value, makes no cell and needs no name.
    static constexpr uint8_t RESULT_KIND_TEXT = 0;
    static constexpr uint8_t RESULT_KIND_BOOLEAN = 1;
    static constexpr uint8_t RESULT_KIND_EMPTY_TEXT = 3;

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
    // Whether the cached result is a number; otherwise it has a kind, and a
    // boolean or error a value. Text follows in a STRING record.
    bool HasNumberResult() const;
    double GetNumberResult() const;
    uint8_t GetResultKind() const;
    uint8_t GetResultValue() const;

private:
#pragma pack(push, 1)
    // The 8 bytes of a cached result that is no number, marked by FF FF in
    // its last two bytes, where a number's would be the top of a double.
    struct ResultStruct {
        uint8_t kind;
        uint8_t reserved1;
        uint8_t value;
        uint8_t reserved2;
        uint16_t reserved3;
        uint16_t mark;
    };
    struct DataStruct {
        CellHeader header;
        uint64_t val;
        uint16_t grbit;
        uint32_t chn;
        uint16_t cce;
    };
#pragma pack(pop)

    static constexpr uint16_t RESULT_MARK_NOT_A_NUMBER = 0xFFFF;

    uint16_t GetParsedExpressionSize() const;
    // The 8 bytes of the cached result: a double or a ResultStruct.
    ByteView GetCachedResult() const;
};

}  // namespace Ledgerkite
