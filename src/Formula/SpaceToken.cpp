/*
 * Turns a run of blanks into formula text and into a PtgAttrSpaceRecord, both from the same space
 * type and count.
 */
#include "Formula/SpaceToken.h"

#include "Biff/BiffRecord/ParsedExpression/PtgAttrSpaceRecord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

SpaceToken::SpaceToken(int32_t eSpaceType, uint8_t nCount)
    : Token(TYPE_SPACE, KIND_OPERAND, 0), m_eSpaceType(eSpaceType), m_nCount(nCount)
{
    LK_ASSERT(eSpaceType >= TYPE_SPACE_BEFORE_BASE_EXPRESSION && eSpaceType <= TYPE_SPACE_BEFORE_EXPRESSION);
    LK_ASSERT(nCount > 0);
}

std::string SpaceToken::ToString(WorksheetImplementation*) const
{
    // The odd types 1, 3 and 5 are line feeds and the rest spaces, so type 3 with count 2 gives
    // two line feeds.
    const bool bNewline = m_eSpaceType == TYPE_NEWLINE_BEFORE_BASE_EXPRESSION ||
                          m_eSpaceType == TYPE_NEWLINE_BEFORE_OPEN_PARENTHESIS ||
                          m_eSpaceType == TYPE_NEWLINE_BEFORE_CLOSE_PARENTHESIS;
    return std::string(m_nCount, bNewline ? '\n' : ' ');
}

std::unique_ptr<ParsedExpressionRecord> SpaceToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    // The constructor checks that the type is 0 to 6, a range that fits the byte.
    return std::make_unique<PtgAttrSpaceRecord>(static_cast<uint8_t>(m_eSpaceType), m_nCount);
}

}  // namespace Ledgerkite
