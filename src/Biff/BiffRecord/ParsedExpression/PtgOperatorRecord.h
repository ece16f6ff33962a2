#pragma once

#include <string>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A binary operator ptg, 0x03 (+) to 0x0E (<>); the record type is the code - 2.
class PtgOperatorRecord : public ParsedExpressionRecord {
public:
    static constexpr uint8_t FIRST_PTG = 0x03;
    static constexpr uint8_t LAST_PTG = 0x0E;
    static constexpr uint16_t SIZE = 1;

    explicit PtgOperatorRecord(uint8_t nPtg);
    PtgOperatorRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;

    static bool IsOperatorPtg(uint8_t nCode) { return nCode >= FIRST_PTG && nCode <= LAST_PTG; }
    // The ptg of an operator's text, or 0 when the text is no operator.
    static uint8_t GetPtgOfOperator(const std::string& sOperator);
};

}  // namespace Ledgerkite
