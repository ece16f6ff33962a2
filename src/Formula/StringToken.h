#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// A string constant; the text is held without its quotes and undoubled.
class StringToken : public Token {
public:
    explicit StringToken(std::string sText);

    // The text in double quotes, every double quote in it written twice.
    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    const std::string& GetText() const { return m_sText; }

private:
    std::string m_sText;
};

}  // namespace Ledgerkite
