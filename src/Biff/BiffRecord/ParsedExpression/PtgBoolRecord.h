/*
 * Declares the two-byte record of a boolean constant, built either from a value to write or from
 * stored bytes to read.
 */
#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// The constant TRUE or FALSE (ptg 0x1D).
class PtgBoolRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 20;
    static constexpr uint8_t PTG = 0x1D;
    // One byte of ptg code and one of value.
    static constexpr uint16_t SIZE = 2;

    explicit PtgBoolRecord(bool bValue);
    PtgBoolRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
