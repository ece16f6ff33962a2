/*
 * Keeps the operator as text, so that a two-character one such as <= or <> is still a single
 * token.
 */
#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// A binary operator: + - * / ^ & < <= = >= > <>.
class OperatorToken : public Token {
public:
    explicit OperatorToken(std::string sOperator);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    // The reference is good only while the token lives.
    const std::string& GetOperator() const { return m_sOperator; }

private:
    std::string m_sOperator;
};

}  // namespace Ledgerkite
