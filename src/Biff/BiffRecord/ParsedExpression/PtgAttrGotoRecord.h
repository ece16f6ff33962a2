#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A jump past the unused branch of IF or CHOOSE (ptg 0x19, attribute 0x08); read only.
class PtgAttrGotoRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 17;
    static constexpr uint8_t PTG = 0x19;
    static constexpr uint8_t ATTRIBUTE = 0x08;
    static constexpr uint16_t SIZE = 4;

    PtgAttrGotoRecord(const uint8_t* pData, uint16_t nDataSize);
};

}  // namespace Ledgerkite
