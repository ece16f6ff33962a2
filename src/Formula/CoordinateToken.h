#pragma once

#include "Formula/Token.h"
#include "model/Coordinate.h"

namespace Ledgerkite {

// A reference to one cell of the formula's worksheet (PtgRef).
class CoordinateToken : public Token {
public:
    explicit CoordinateToken(const Coordinate& coordinate);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    const Coordinate& GetCoordinate() const { return m_coordinate; }

private:
    Coordinate m_coordinate;
};

}  // namespace Ledgerkite
