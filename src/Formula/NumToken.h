#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// A number constant (PtgNum).
class NumToken : public Token {
public:
    explicit NumToken(double fValue);

    // The shortest general ("%g"-style) text of at least six significant digits
    // that reads back to the same double; independent of the C locale.
    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    double GetValue() const { return m_fValue; }

private:
    double m_fValue;
};

}  // namespace Ledgerkite
