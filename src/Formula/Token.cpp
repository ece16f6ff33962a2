#include "Formula/Token.h"

#include "Biff/BiffRecord/ParsedExpression/PtgFuncVarRecord.h"
#include "Biff/BiffRecord/ParsedExpression/PtgParenRecord.h"
#include "Formula/FunctionTable.h"

namespace Ledgerkite {

Token::Token(int32_t nType, int32_t nKind, uint8_t nNumArgument)
    : m_nType(nType), m_nKind(nKind), m_nNumArgument(nNumArgument)
{
}

Token::~Token() = default;

std::string Token::ToString(WorksheetImplementation*) const
{
    return GetFunctionName(static_cast<unsigned>(m_nType));
}

std::unique_ptr<ParsedExpressionRecord> Token::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    if (m_nType == TYPE_PARENTHESIS)
        return std::make_unique<PtgParenRecord>();
    return std::make_unique<PtgFuncVarRecord>(static_cast<uint16_t>(m_nType), m_nNumArgument);
}

}  // namespace Ledgerkite
