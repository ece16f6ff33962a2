#pragma once

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

struct Area3d;

// An area reference on a range of worksheets (ptg 0x3B; 0x5B and 0x7B read
// too): ixti, first row, last row, first column word, last column word.
class PtgArea3dRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 24;
    static constexpr uint8_t PTG = 0x3B;
    static constexpr uint16_t SIZE = 11;

    // Enters the worksheet range in the range table of pGlobals.
    PtgArea3dRecord(const Area3d& area3d, WorkbookGlobals* pGlobals);
    PtgArea3dRecord(const uint8_t* pData, uint16_t nDataSize);

    // The entry of the range table (EXTERNSHEET) the reference goes through.
    uint16_t GetIxti() const;

    // An ixti outside the range table, or a column above 255, fails a check.
    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
