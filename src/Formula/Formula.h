#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ledgerkite {

class Token;
class WorkbookGlobals;
class WorksheetImplementation;

// A cell's formula as tokens in reverse Polish order, built from formula text
// or from BIFF8 parsed-expression bytes, printed back as text and encoded as
// new parsed-expression bytes. Immutable once built.
class Formula {
public:
    // The most bytes of parsed expression a FORMULA record holds: the record's
    // data limit (8224) less the 22 bytes before the expression.
    static constexpr uint32_t MAX_PARSED_EXPRESSION_SIZE = 8224 - 22;

    // Tokens from text beginning with "="; any other text gives no tokens. The
    // context is the worksheet holding the formula, whose workbook names the
    // worksheets of qualified references.
    Formula(const std::string& sText, WorksheetImplementation* pContext);
    // Tokens from nSize parsed-expression bytes. A ptg the token list has no
    // place for (an unknown one, the minus of anything but a number) leaves the
    // formula without tokens. A ptg cut off by the end of the bytes fails a check.
    Formula(const uint8_t* pData, uint16_t nSize, WorkbookGlobals* pGlobals);
    ~Formula();

    Formula(const Formula&) = delete;
    Formula& operator=(const Formula&) = delete;

    // "=" and the text of the tokens; "=" alone when they do not evaluate to a value.
    std::string ToString(WorksheetImplementation* pContext) const;
    // New bytes (array new, the caller frees them with array delete) and their
    // count in *pSize. Qualified references enter their worksheet ranges in the
    // range table of pGlobals. An expression too long for a FORMULA record fails
    // a check before anything is allocated.
    uint8_t* ToParsedExpression(uint16_t* pSize, WorkbookGlobals* pGlobals) const;

    size_t GetNumToken() const { return m_tokenVector.size(); }
    const Token* GetTokenByIndex(size_t nIndex) const;

private:
    // Folds a unary minus into the number constant it applies to; false when
    // the last token is no number.
    bool NegateLastNumber();

    // The text parser: each routine appends the tokens of the text it reads.
    // Operators apply from left to right, only parentheses group.
    uint8_t Parse(std::string_view sText, WorksheetImplementation* pContext);
    bool ParseBool(std::string_view sText, WorksheetImplementation* pContext);
    bool ParseInt(std::string_view sText);
    bool ParseNum(std::string_view sText);
    bool ParseCall(std::string_view sText, WorksheetImplementation* pContext);
    bool ParseFunction(std::string_view sText, std::string_view sName, uint8_t* pNumArgument,
                       WorksheetImplementation* pContext);
    bool ParseReference(std::string_view sText, WorksheetImplementation* pContext);
    bool ParseString(std::string_view sText);
    uint8_t ParseOperators(std::string_view sText, WorksheetImplementation* pContext);
    void AddOperator(std::string_view sOperator, std::string_view sBlanks);
    // One SpaceToken per run of equal blanks, none longer than its 8-bit count.
    void AddBlanks(std::string_view sBlanks, int32_t eSpaceType, int32_t eNewlineType);

    std::vector<std::unique_ptr<Token>> m_tokenVector;
};

}  // namespace Ledgerkite
