#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A number constant, an IEEE 754 double (ptg 0x1F).
class PtgNumRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 22;
    static constexpr uint8_t PTG = 0x1F;
    static constexpr uint16_t SIZE = 9;

    explicit PtgNumRecord(double fValue);
    PtgNumRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
