#pragma once

#include "Formula/Token.h"
#include "model/Area3d.h"

namespace Ledgerkite {

// A reference to a rectangle of cells on a range of worksheets (PtgArea3d).
class Area3dToken : public Token {
public:
    explicit Area3dToken(const Area3d& area3d);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    const Area3d& GetArea3d() const { return m_area3d; }

private:
    Area3d m_area3d;
};

}  // namespace Ledgerkite
