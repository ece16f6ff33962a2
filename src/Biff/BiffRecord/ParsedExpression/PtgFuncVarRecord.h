#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A call of a built-in function (ptg 0x42): argument count, function index.
// Every call is written in this form, also of functions with a fixed count.
class PtgFuncVarRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 26;
    static constexpr uint8_t PTG = 0x42;
    static constexpr uint16_t SIZE = 4;
    static constexpr size_t ARGUMENT_COUNT_OFFSET = 1;
    static constexpr size_t FUNCTION_INDEX_OFFSET = 2;
    // Bit 15 is fCeFunc, written as 0 and ignored when read.
    static constexpr uint16_t FUNCTION_INDEX_MASK = 0x7FFF;

    PtgFuncVarRecord(uint16_t nFunctionIndex, uint8_t nNumArgument);
    PtgFuncVarRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
