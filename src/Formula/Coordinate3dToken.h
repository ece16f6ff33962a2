#pragma once

#include "Formula/Token.h"
#include "model/Coordinate3d.h"

namespace Ledgerkite {

// A reference to one cell on a range of worksheets (PtgRef3d).
class Coordinate3dToken : public Token {
public:
    explicit Coordinate3dToken(const Coordinate3d& coordinate3d);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    const Coordinate3d& GetCoordinate3d() const { return m_coordinate3d; }

private:
    Coordinate3d m_coordinate3d;
};

}  // namespace Ledgerkite
