#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// A call of SUM (function index 4).
class SumToken : public Token {
public:
    static constexpr int32_t FUNCTION_INDEX = 4;

    explicit SumToken(uint8_t nNumArgument);

    std::string ToString(WorksheetImplementation* pContext) const override;
};

}  // namespace Ledgerkite
