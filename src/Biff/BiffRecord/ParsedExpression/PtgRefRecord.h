#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A cell reference (ptg 0x44; read in its other classes 0x24 and 0x64 too):
// row, column word.
class PtgRefRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 27;
    static constexpr uint8_t PTG = 0x44;
    static constexpr uint16_t SIZE = 5;

    explicit PtgRefRecord(const Coordinate& coordinate);
    PtgRefRecord(const uint8_t* pData, uint16_t nDataSize);

    // A column above 255 fails the coordinate's check.
    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
