#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Ledgerkite {

class ParsedExpressionRecord;
class WorkbookGlobals;
class WorksheetImplementation;

// One element of a formula in reverse Polish order. A bare Token is a call of a
// built-in function (type = function index) or a parenthesised expression
// (type TYPE_PARENTHESIS); the subclasses are the operands and operators.
class Token {
public:
    // Types 0-379 are built-in function indexes; these are the other kinds.
    static constexpr int32_t TYPE_BOOL = 380;
    static constexpr int32_t TYPE_INT = 381;
    static constexpr int32_t TYPE_NUM = 382;
    static constexpr int32_t TYPE_SPACE = 383;
    static constexpr int32_t TYPE_STRING = 384;
    static constexpr int32_t TYPE_COORDINATE = 385;
    static constexpr int32_t TYPE_COORDINATE_3D = 386;
    static constexpr int32_t TYPE_AREA = 387;
    static constexpr int32_t TYPE_AREA_3D = 388;
    static constexpr int32_t TYPE_OPERATOR = 389;
    static constexpr int32_t TYPE_PARENTHESIS = 390;

    // How the printer treats the token.
    static constexpr int32_t KIND_FUNCTION = 0;  // pops its arguments, prints a call
    static constexpr int32_t KIND_OPERATOR = 1;  // two operands
    static constexpr int32_t KIND_OPERAND = 2;   // pushes one value

    Token(int32_t nType, int32_t nKind, uint8_t nNumArgument);
    // The token of a call of the function with that index, or of parentheses
    // (TYPE_PARENTHESIS): SUM and TRUE() or FALSE() have classes of their own,
    // the last two taking no arguments whatever nNumArgument says.
    static std::unique_ptr<Token> CreateCall(int32_t nType, uint8_t nNumArgument);
    virtual ~Token();

    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;

    // The token's own text; a call prints its name only, the printer adds the
    // parentheses and arguments. The context is the worksheet holding the formula.
    virtual std::string ToString(WorksheetImplementation* pContext) const;
    // The parsed-expression record that stores the token. Worksheet-qualified
    // references enter their worksheet range in pGlobals' range table.
    virtual std::unique_ptr<ParsedExpressionRecord>
    CreateParsedExpressionRecord(WorkbookGlobals* pGlobals) const;

    int32_t GetType() const { return m_nType; }
    int32_t GetKind() const { return m_nKind; }
    uint8_t GetNumArgument() const { return m_nNumArgument; }

private:
    int32_t m_nType;
    int32_t m_nKind;
    uint8_t m_nNumArgument;
};

}  // namespace Ledgerkite
