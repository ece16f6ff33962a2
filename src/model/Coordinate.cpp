#include "model/Coordinate.h"

#include "model/ReportAssertFailure.h"
#include "model/ValueToText.h"
#include "model/Worksheet.h"

namespace Ledgerkite {

namespace {

const uint32_t NUM_LETTER = 26;
const uint32_t NUM_ROW = Worksheet::MAX_ROW + 1;

// Value of one digit of a column name (A = 1 ... Z = 26, either case) or of
// a row number; -1 for a character that is not one.
int LetterDigit(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 1;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 1;
    return -1;
}

int DecimalDigit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Values the longest run of digits at nPosition. The sum stops growing once it
// passes nLimit, so a long run fails the caller's range test instead of
// wrapping back into range. An empty run is worth 0, which no caller accepts.
uint32_t ReadNumber(const std::string& sText, size_t& nPosition, int (*pDigit)(char), uint32_t nBase,
                    uint32_t nLimit)
{
    uint32_t nValue = 0;
    for (; nPosition < sText.size() && pDigit(sText[nPosition]) >= 0; ++nPosition) {
        if (nValue <= nLimit)
            nValue = nValue * nBase + static_cast<uint32_t>(pDigit(sText[nPosition]));
    }
    return nValue;
}

// Consumes a "$" at nPosition; true when the part that follows is relative.
bool ReadRelative(const std::string& sText, size_t& nPosition)
{
    if (nPosition < sText.size() && sText[nPosition] == '$') {
        ++nPosition;
        return false;
    }
    return true;
}

}  // namespace

Coordinate::Coordinate() : nX(0), nY(0), bXRelative(true), bYRelative(true)
{
}

Coordinate::Coordinate(uint16_t nX, uint16_t nY, bool bXRelative, bool bYRelative)
    : nX(nX), nY(nY), bXRelative(bXRelative), bYRelative(bYRelative)
{
    LK_ASSERT(nY <= Worksheet::MAX_ROW);
    LK_ASSERT(nX <= Worksheet::MAX_COLUMN);
}

std::string Coordinate::ToString() const
{
    std::string sText;
    if (!bXRelative)
        sText += '$';
    if (nX >= NUM_LETTER)
        sText += static_cast<char>('A' + nX / NUM_LETTER - 1);
    sText += static_cast<char>('A' + nX % NUM_LETTER);
    if (!bYRelative)
        sText += '$';
    sText += FormatUnsigned(static_cast<uint32_t>(nY) + 1, "%u");
    return sText;
}

bool operator<(const Coordinate& a, const Coordinate& b)
{
    return a.nY < b.nY || (a.nY == b.nY && a.nX < b.nX);
}

Coordinate* ParseCoordinate(const std::string& sText)
{
    size_t nPosition = 0;
    const bool bXRelative = ReadRelative(sText, nPosition);
    const uint32_t nColumn = ReadNumber(sText, nPosition, LetterDigit, NUM_LETTER, Worksheet::NUM_COLUMN);
    if (nColumn < 1 || nColumn > Worksheet::NUM_COLUMN)
        return nullptr;
    const bool bYRelative = ReadRelative(sText, nPosition);
    const uint32_t nRow = ReadNumber(sText, nPosition, DecimalDigit, 10, NUM_ROW);
    if (nRow < 1 || nRow > NUM_ROW || nPosition != sText.size())
        return nullptr;
    return new Coordinate(static_cast<uint16_t>(nColumn - 1), static_cast<uint16_t>(nRow - 1), bXRelative,
                          bYRelative);
}

}  // namespace Ledgerkite
