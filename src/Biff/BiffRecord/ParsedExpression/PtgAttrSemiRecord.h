#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// Marks a volatile formula (ptg 0x19, attribute 0x01); read only.
class PtgAttrSemiRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 15;
    static constexpr uint8_t PTG = 0x19;
    static constexpr uint8_t ATTRIBUTE = 0x01;
    static constexpr uint16_t SIZE = 4;

    PtgAttrSemiRecord(const uint8_t* pData, uint16_t nDataSize);
};

}  // namespace Ledgerkite
