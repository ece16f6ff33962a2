#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A call of a built-in function with a fixed argument count (ptg 0x41): the
// ptg carries the function index only, the count comes from the function table.
// Read only: calls are always written with PtgFuncVarRecord.
class PtgFuncRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 25;
    static constexpr uint8_t PTG = 0x41;
    static constexpr uint16_t SIZE = 3;
    static constexpr size_t FUNCTION_INDEX_OFFSET = 1;

    PtgFuncRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
