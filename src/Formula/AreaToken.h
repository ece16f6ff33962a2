#pragma once

#include "Formula/Token.h"
#include "model/Area.h"

namespace Ledgerkite {

// A reference to a rectangle of cells of the formula's worksheet (PtgArea).
class AreaToken : public Token {
public:
    explicit AreaToken(const Area& area);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    const Area& GetArea() const { return m_area; }

private:
    Area m_area;
};

}  // namespace Ledgerkite
