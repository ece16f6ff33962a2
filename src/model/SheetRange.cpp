/*
 * Converts between pairs of worksheet indexes and the range text before the "!" of a formula
 * reference. Names are looked up in the context's workbook at the time of each call, so the text
 * follows a rename while the stored indexes stay as they are. ParseQualifiedReference only finds
 * the "!" and leaves the range before it to ParseSheetRange.
 */
#include "model/SheetRange.h"

#include <memory>

#include "model/Coordinate.h"
#include "model/QuotedText.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"
#include "model/WorksheetImplementation.h"

namespace Ledgerkite {

namespace {

// Holds "#", which is no name character, so ParseSheetRange refuses it before looking up a name.
const char BROKEN_RANGE[] = "#REF";

// Letters include every character beyond ASCII, so that names in other
// scripts need no quotes.
bool IsNameCharacter(char c)
{
    // Where char is signed, a byte such as 0xC3 is negative and would fail the comparison with
    // 0x80.
    const unsigned char nByte = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || nByte >= 0x80;
}

bool HoldsOnlyNameCharacters(std::string_view sName)
{
    for (char c : sName) {
        if (!IsNameCharacter(c))
            return false;
    }
    return true;
}

bool NeedsQuotes(const std::string& sName)
{
    if (sName.empty() || !HoldsOnlyNameCharacters(sName) || (sName[0] >= '0' && sName[0] <= '9'))
        return true;
    // The coordinate itself is not used, only whether the name reads as one; the unique_ptr frees
    // it.
    const std::unique_ptr<Coordinate> pCoordinate{ParseCoordinate(sName)};
    return pCoordinate != nullptr;
}

Workbook* GetWorkbookOf(WorksheetImplementation* pContext)
{
    return pContext != nullptr ? pContext->GetWorkbook() : nullptr;
}

// Gives the first worksheet with exactly this name; *pIndex keeps its value when there is none.
bool FindWorksheet(Workbook* pWorkbook, std::string_view sName, uint16_t* pIndex)
{
    for (uint16_t nIndex = 0; nIndex < pWorkbook->GetNumWorksheet(); ++nIndex) {
        if (sName == pWorkbook->GetWorksheetByIndex(nIndex)->GetName()) {
            *pIndex = nIndex;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string SheetRangeToString(WorksheetImplementation* pContext, uint16_t nFirstWorksheet,
                               uint16_t nLastWorksheet)
{
    Workbook* pWorkbook = GetWorkbookOf(pContext);
    if (pWorkbook == nullptr || nFirstWorksheet >= pWorkbook->GetNumWorksheet() ||
        nLastWorksheet >= pWorkbook->GetNumWorksheet())
        return BROKEN_RANGE;
    const std::string sFirst = pWorkbook->GetWorksheetByIndex(nFirstWorksheet)->GetName();
    std::string sRange = sFirst;
    // One name that needs quotes puts the whole range inside a single pair: Jan and My Sheet give
    // 'Jan:My Sheet'.
    bool bQuote = NeedsQuotes(sFirst);
    if (nFirstWorksheet != nLastWorksheet) {
        const std::string sLast = pWorkbook->GetWorksheetByIndex(nLastWorksheet)->GetName();
        sRange += ":" + sLast;
        bQuote = bQuote || NeedsQuotes(sLast);
    }
    return bQuote ? QuotedText::Quote(sRange, '\'') : sRange;
}

bool ParseSheetRange(WorksheetImplementation* pContext, std::string_view sText, uint16_t* pFirstWorksheet,
                     uint16_t* pLastWorksheet)
{
    Workbook* pWorkbook = GetWorkbookOf(pContext);
    if (pWorkbook == nullptr)
        return false;
    const bool bQuoted = !sText.empty() && sText[0] == '\'';
    std::string sRange;
    if (bQuoted) {
        if (!QuotedText::Unquote(sText, &sRange))
            return false;
    } else {
        sRange = sText;
    }
    // Sheet1:Sheet3 splits at the colon; without a colon both views cover the whole text and the
    // two indexes come out equal. The views point into sRange, which must stay unchanged while
    // they are used.
    const size_t nColon = sRange.find(':');
    const std::string_view sFirst = std::string_view(sRange).substr(0, nColon);
    const std::string_view sLast =
        nColon == std::string::npos ? sFirst : std::string_view(sRange).substr(nColon + 1);
    // Only quotes admit other characters: My Sheet without them is refused even when a worksheet
    // has that name.
    if (!bQuoted && (!HoldsOnlyNameCharacters(sFirst) || !HoldsOnlyNameCharacters(sLast)))
        return false;
    // When only the second name is unknown, *pFirstWorksheet has already been written.
    return FindWorksheet(pWorkbook, sFirst, pFirstWorksheet) &&
           FindWorksheet(pWorkbook, sLast, pLastWorksheet);
}

bool ParseQualifiedReference(WorksheetImplementation* pContext, std::string_view sText,
                             uint16_t* pFirstWorksheet, uint16_t* pLastWorksheet, std::string* pReference)
{
    size_t nBang = std::string_view::npos;
    if (!sText.empty() && sText[0] == '\'') {
        // A quoted name may itself hold "!", so the separator is looked for only past the closing
        // quote. In 'a!b'!C1 FindEnd gives 5, where the second "!" stands, and the reference is
        // C1.
        nBang = QuotedText::FindEnd(sText, 0);
        if (nBang == std::string_view::npos || nBang >= sText.size() || sText[nBang] != '!')
            return false;
    } else {
        nBang = sText.find('!');
        if (nBang == std::string_view::npos)
            return false;
    }
    // The part passed on keeps its quotes, since ParseSheetRange tells the two forms apart by the
    // first character.
    if (!ParseSheetRange(pContext, sText.substr(0, nBang), pFirstWorksheet, pLastWorksheet))
        return false;
    *pReference = sText.substr(nBang + 1);
    return true;
}

}  // namespace Ledgerkite
