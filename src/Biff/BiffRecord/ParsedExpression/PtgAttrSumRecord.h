#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// SUM of the one value before it (ptg 0x19, attribute 0x10); read only.
class PtgAttrSumRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 18;
    static constexpr uint8_t PTG = 0x19;
    static constexpr uint8_t ATTRIBUTE = 0x10;
    static constexpr uint16_t SIZE = 4;

    PtgAttrSumRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
