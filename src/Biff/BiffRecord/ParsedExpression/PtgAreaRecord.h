#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

struct Area;

// An area reference (ptg 0x25; read in its other classes 0x45 and 0x65 too):
// first row, last row, first column word, last column word.
class PtgAreaRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 23;
    static constexpr uint8_t PTG = 0x25;
    static constexpr uint16_t SIZE = 9;

    explicit PtgAreaRecord(const Area& area);
    PtgAreaRecord(const uint8_t* pData, uint16_t nDataSize);

    // A column above 255 fails the coordinate's check.
    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
