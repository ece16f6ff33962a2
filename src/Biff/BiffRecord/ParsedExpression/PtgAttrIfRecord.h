#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// The jump of an IF call, which the text form has no need of (ptg 0x19, attribute 0x02); read only.
class PtgAttrIfRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 16;
    static constexpr uint8_t PTG = 0x19;
    static constexpr uint8_t ATTRIBUTE = 0x02;
    static constexpr uint16_t SIZE = 4;

    PtgAttrIfRecord(const uint8_t* pData, uint16_t nDataSize);
};

}  // namespace Ledgerkite
