#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// The unary minus (ptg 0x13), which other programs write for every negative
// constant (-1 is 1 and a unary minus). Read only. It has no token of its own:
// the formula reader folds it into the number constant before it, the only
// operand whose negation the text form can write.
class PtgUminusRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 30;
    static constexpr uint8_t PTG = 0x13;
    static constexpr uint16_t SIZE = 1;

    PtgUminusRecord(const uint8_t* pData, uint16_t nDataSize);
};

}  // namespace Ledgerkite
