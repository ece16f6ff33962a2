#pragma once

#include <string>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

// A string constant (ptg 0x17): the text as a ShortXLUnicodeString.
class PtgStrRecord : public ParsedExpressionRecord {
public:
    static constexpr int32_t TYPE = 14;
    static constexpr uint8_t PTG = 0x17;

    explicit PtgStrRecord(const std::string& sText);
    PtgStrRecord(const uint8_t* pData, uint16_t nDataSize);

    std::unique_ptr<Token> GetToken(WorkbookGlobals* pGlobals) const override;
};

}  // namespace Ledgerkite
