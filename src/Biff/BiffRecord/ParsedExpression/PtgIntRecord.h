/*
 * Declares the three-byte record of an unsigned integer constant, built from a value to write or
 * from stored bytes to read.
 */
#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// An integer constant 0-65535 (ptg 0x1E).
class PtgIntRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 21;
    static constexpr uint8_t PTG = 0x1E;
    static constexpr uint16_t SIZE = 3;

    // A negative or larger argument would wrap modulo 65536, so its range must be checked before
    // the call.
    explicit PtgIntRecord(uint16_t nValue);
    PtgIntRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
