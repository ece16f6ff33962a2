#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// TRUE or FALSE: the constant (PtgBool), or with bFunction the call TRUE() or
// FALSE() of the functions 34 and 35, which takes no arguments.
class BoolToken : public Token {
public:
    static constexpr uint16_t FUNCTION_INDEX_TRUE = 34;
    static constexpr uint16_t FUNCTION_INDEX_FALSE = 35;

    BoolToken(bool bValue, bool bFunction);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    bool GetValue() const { return m_bValue; }

private:
    bool m_bValue;
};

}  // namespace Ledgerkite
