#pragma once

#include "Formula/Token.h"

namespace Ledgerkite {

// A run of blanks kept from the formula text or the file (PtgAttrSpace).
class SpaceToken : public Token {
public:
    // The space types of the file format, a line feed standing for a carriage return.
    static constexpr int32_t TYPE_SPACE_BEFORE_BASE_EXPRESSION = 0;
    static constexpr int32_t TYPE_NEWLINE_BEFORE_BASE_EXPRESSION = 1;
    static constexpr int32_t TYPE_SPACE_BEFORE_OPEN_PARENTHESIS = 2;
    static constexpr int32_t TYPE_NEWLINE_BEFORE_OPEN_PARENTHESIS = 3;
    static constexpr int32_t TYPE_SPACE_BEFORE_CLOSE_PARENTHESIS = 4;
    static constexpr int32_t TYPE_NEWLINE_BEFORE_CLOSE_PARENTHESIS = 5;
    static constexpr int32_t TYPE_SPACE_BEFORE_EXPRESSION = 6;

    // The most blanks one token holds (its count is 8-bit).
    static constexpr uint32_t MAX_COUNT = 255;

    SpaceToken(int32_t eSpaceType, uint8_t nCount);

    std::string ToString(WorksheetImplementation* pContext) const override;
    std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const override;

    int32_t GetSpaceType() const { return m_eSpaceType; }
    uint8_t GetCount() const { return m_nCount; }
    // Blanks of these types stand before the next operand or operator; the
    // others before a parenthesis or an expression.
    bool IsBeforeBaseExpression() const
    {
        return m_eSpaceType == TYPE_SPACE_BEFORE_BASE_EXPRESSION ||
               m_eSpaceType == TYPE_NEWLINE_BEFORE_BASE_EXPRESSION;
    }

private:
    int32_t m_eSpaceType;
    uint8_t m_nCount;
};

}  // namespace Ledgerkite
