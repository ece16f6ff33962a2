/*
 * Holds an unsigned 16-bit constant set once at construction; a negative, fractional or larger
 * number does not fit, and NumToken carries doubles.
 */
#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// An integer constant 0-65535 (PtgInt).
class IntToken : public Token {
public:
    explicit IntToken(uint16_t nValue);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    uint16_t GetValue() const { return m_nValue; }

private:
    uint16_t m_nValue;
};

}  // namespace Ledgerkite
