#include "Biff/BiffRecord/ParsedExpression/PtgStrRecord.h"

#include "Formula/StringToken.h"
#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

// The ptg code, the character count and the flags come before the characters.
const uint16_t HEADER_SIZE = 3;

uint16_t GetStoredSize(const uint8_t* pData, uint16_t nDataSize)
{
    if (!LK_CHECK_TEXT(HEADER_SIZE <= nDataSize, "m_nSize <= nDataSize"))
        return HEADER_SIZE;
    const uint32_t nSize = 1 + GetStoredShortXLUnicodeStringSize(ByteView(pData + 1, nDataSize - 1));
    LK_ASSERT_TEXT(nSize <= nDataSize, "m_nSize <= nDataSize");
    return static_cast<uint16_t>(nSize);
}

}  // namespace

PtgStrRecord::PtgStrRecord(const std::string& sText)
    : ParsedExpressionRecord(TYPE, static_cast<uint16_t>(1 + GetShortXLUnicodeStringSize(sText)))
{
    GetMutableView().SetUint8(0, PTG);
    StringToShortXLUnicodeString(sText, MutableByteView(GetMutableView().GetData() + 1, GetSize() - 1));
}

PtgStrRecord::PtgStrRecord(const uint8_t* pData, uint16_t nDataSize)
    : ParsedExpressionRecord(TYPE, pData, nDataSize, GetStoredSize(pData, nDataSize))
{
}

std::unique_ptr<Token> PtgStrRecord::GetToken(WorkbookGlobals*) const
{
    return std::make_unique<StringToken>(
        ShortXLUnicodeStringToString(GetView().GetSubView(1, GetSize() - 1)));
}

}  // namespace Ledgerkite
