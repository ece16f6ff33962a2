#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// Parentheses around the expression before it (ptg 0x15).
class PtgParenRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 13;
    static constexpr uint8_t PTG = 0x15;
    static constexpr uint16_t SIZE = 1;

    PtgParenRecord();
    PtgParenRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
