/*
 * Prints a double by trying 6 to 16 significant digits until the text reads back to the same bits,
 * and falls back on 17. The record gets the double itself, so printing has no effect on what is
 * stored.
 */
#include "Formula/NumToken.h"

#include <charconv>
#include <cstring>

#include "Biff/BiffRecord/ParsedExpression/PtgNumRecord.h"

namespace Ledgerkite {

namespace {

const int MIN_PRECISION = 6;
const int MAX_PRECISION = 17;  // enough for every double to read back exactly

std::string FormatGeneral(double fValue, int nPrecision)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), fValue, std::chars_format::general, nPrecision);
    return std::string(buffer, result.ptr);
}

bool ReadsBackTo(const std::string& sText, double fValue)
{
    double fRead = 0;
    const auto result = std::from_chars(sText.data(), sText.data() + sText.size(), fRead);
    // Comparing bytes tells -0.0 from 0.0, which == would not.
    return result.ec == std::errc() && std::memcmp(&fRead, &fValue, sizeof(fValue)) == 0;
}

}  // namespace

NumToken::NumToken(double fValue) : Token(TYPE_NUM, KIND_OPERAND, 0), m_fValue(fValue)
{
}

std::string NumToken::ToString(WorksheetImplementation*) const
{
    // 1234567 gives 1.23457e+06 at 6 digits, which reads back as 1234570, so 7 digits are tried
    // and give 1234567.
    for (int nPrecision = MIN_PRECISION; nPrecision < MAX_PRECISION; ++nPrecision) {
        std::string sText = FormatGeneral(m_fValue, nPrecision);
        if (ReadsBackTo(sText, m_fValue))
            return sText;
    }
    return FormatGeneral(m_fValue, MAX_PRECISION);
}

std::unique_ptr<ParsedExpressionRecord> NumToken::CreateParsedExpressionRecord(WorkbookGlobals*) const
{
    return std::make_unique<PtgNumRecord>(m_fValue);
}

}  // namespace Ledgerkite
