#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

struct Coordinate3d;

// A cell reference on a range of worksheets: ptg 0x5A for one worksheet, 0x3A
// for several (0x7A read too); ixti (index into the worksheet-range table of
// WorkbookGlobals), row, column word.
class PtgRef3dRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 28;
    static constexpr uint8_t PTG_ONE_WORKSHEET = 0x5A;
    static constexpr uint8_t PTG_WORKSHEETS = 0x3A;
    static constexpr uint16_t SIZE = 7;

    // Enters the worksheet range in the range table of pGlobals.
    PtgRef3dRecord(const Coordinate3d& coordinate3d, WorkbookGlobals* pGlobals);
    PtgRef3dRecord(const uint8_t* pData, uint16_t nDataSize);

    // The entry of the range table (EXTERNSHEET) the reference goes through.
    uint16_t GetIxti() const;

    // An ixti outside the range table, or a column above 255, fails a check.
    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
