#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// The jump table of a CHOOSE call, which the text form has no need of (ptg
// 0x19, attribute 0x04); read only. After the case count come one jump offset
// per case and one for the call's end.
class PtgAttrChooseRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 31;
    static constexpr uint8_t PTG = 0x19;
    static constexpr uint8_t ATTRIBUTE = 0x04;

    PtgAttrChooseRecord(const uint8_t* pData, uint16_t nDataSize);
};

}  // namespace Ledgerkite
