#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionWalk.h"

#include <algorithm>
#include <cstdint>

#include "Biff/BiffRecord/ParsedExpression/ParsedExpressionRecord.h"

namespace Ledgerkite {

std::unique_ptr<ParsedExpressionRecord> ParsedExpressionWalk::Next()
{
    if (m_bStoppedShort || m_cursor.AtEnd())
        return nullptr;
    // FORMULA's cce and every other rgce length are 16-bit fields.
    const ByteView rest = m_rgce.GetSubView(m_cursor.GetPosition(), m_cursor.GetRemaining());
    std::unique_ptr<ParsedExpressionRecord> pRecord =
        ParsedExpressionRecord::CreateFromData(rest.GetData(), static_cast<uint16_t>(rest.GetSize()));
    if (pRecord->GetType() == ParsedExpressionRecord::TYPE_UNKNOWN || pRecord->GetSize() == 0) {
        m_bStoppedShort = true;
        return nullptr;
    }
    // A ptg cut off by the end of the bytes has failed its check already; past
    // a check that carried on, the walk ends behind it.
    m_cursor.Skip(std::min<size_t>(pRecord->GetSize(), m_cursor.GetRemaining()));
    return pRecord;
}

}  // namespace Ledgerkite
