#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// Blanks in the formula text (ptg 0x19, attribute 0x40): space type, count.
class PtgAttrSpaceRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 19;
    static constexpr uint8_t PTG = 0x19;
    static constexpr uint8_t ATTRIBUTE = 0x40;
    static constexpr uint16_t SIZE = 4;

    PtgAttrSpaceRecord(uint8_t nSpaceType, uint8_t nCount);
    PtgAttrSpaceRecord(const uint8_t* pData, uint16_t nDataSize);

    // A space type above 6 or a count of 0 fails the token's checks.
    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
