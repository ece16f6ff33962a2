#include "Biff/BiffRecord/SstStringReader.h"

#include <algorithm>

#include "Biff/BiffRecord/SstRecord.h"
#include "model/ReportAssertFailure.h"
#include "model/Utf16Text.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

const uint32_t RUN_COUNT_SIZE = 2;      // cRun
const uint32_t PHONETIC_SIZE_SIZE = 4;  // cbExtRst
const uint32_t FORMATTING_RUN_SIZE = 4;
const uint32_t GRBIT_SIZE = 1;

}  // namespace

SstStringReader::SstStringReader(ByteView data, const std::vector<uint32_t>& nContinueOffsetVector)
    : m_data(data), m_cursor(data), m_nContinueOffsetVector(nContinueOffsetVector)
{
}

void SstStringReader::ReadStrings(std::vector<std::string>& stringVector)
{
    ByteCursor counts(m_cursor.ReadView(SstRecord::COUNTS_SIZE));
    if (counts.GetRemaining() != SstRecord::COUNTS_SIZE)
        return;
    counts.ReadUint32();  // cstTotal counts references to the strings, not the strings
    const int32_t nUnique = static_cast<int32_t>(counts.ReadUint32());
    // Every string takes at least its header, so the data bounds what a
    // damaged count may make us reserve.
    if (nUnique > 0)
        stringVector.reserve(stringVector.size() +
                             std::min<size_t>(nUnique, m_data.GetSize() / SstRecord::STRING_HEADER_SIZE));
    for (int32_t i = 0; i < nUnique; ++i) {
        std::string sText;
        if (!ReadString(sText))
            return;
        stringVector.push_back(std::move(sText));
    }
}

bool SstStringReader::ReadXLUnicodeString(uint32_t nPosition, std::string& sText)
{
    m_cursor = ByteCursor(m_data, nPosition);
    m_nPieceIndex = 0;
    const ByteView header = m_cursor.ReadView(SstRecord::STRING_HEADER_SIZE);
    if (header.GetSize() != SstRecord::STRING_HEADER_SIZE)
        return false;
    if (!ReadCharacters(header.GetUint16(0), GetHighByte(header)))
        return false;
    sText = Utf16ToUtf8(m_codeUnits);
    return true;
}

bool SstStringReader::ReadString(std::string& sText)
{
    const ByteView header = m_cursor.ReadView(SstRecord::STRING_HEADER_SIZE);
    if (header.GetSize() != SstRecord::STRING_HEADER_SIZE)
        return false;
    const uint16_t nCch = header.GetUint16(0);
    const bool bHighByte = GetHighByte(header);
    const bool bRichSt = GetRichSt(header);
    const bool bExtSt = GetExtSt(header);

    uint32_t nRunCount = 0;
    if (bRichSt && !ReadField(RUN_COUNT_SIZE, nRunCount))
        return false;
    uint32_t nPhoneticSize = 0;
    if (bExtSt && !ReadField(PHONETIC_SIZE_SIZE, nPhoneticSize))
        return false;

    if (!ReadCharacters(nCch, bHighByte))
        return false;
    // The runs and the phonetic block (East Asian readings) are not kept. A
    // piece that carries on either of them has no grbit byte: their bytes
    // run on across the piece boundaries as if there were none.
    if (!m_cursor.Skip(FORMATTING_RUN_SIZE * nRunCount) || !m_cursor.Skip(nPhoneticSize))
        return false;

    sText = Utf16ToUtf8(m_codeUnits);
    return true;
}

bool SstStringReader::ReadCharacters(uint16_t nCch, bool bHighByte)
{
    m_codeUnits.clear();
    while (m_codeUnits.size() < nCch) {
        // A piece that holds nothing but its grbit byte leaves the position at
        // the start of the next piece, whose own grbit byte comes next.
        while (IsAtPieceStart()) {
            uint32_t nGrbit = 0;
            if (!ReadField(GRBIT_SIZE, nGrbit))
                return false;
            bHighByte = (nGrbit & SstRecord::GRBIT_HIGH_BYTE) != 0;
        }
        const uint32_t nCharacterSize = bHighByte ? 2 : 1;
        const uint32_t nLeft = static_cast<uint32_t>(nCch - m_codeUnits.size());
        const uint32_t nPieceBytes = GetPieceEnd() - GetPosition();
        const uint32_t nCount = std::min(nLeft, nPieceBytes / nCharacterSize);
        // Nothing to take means the data ended, or a piece ends inside a
        // 16-bit character: either way the string cannot be read.
        if (!LK_CHECK(nCount > 0))
            return false;
        for (uint32_t i = 0; i < nCount; ++i)
            m_codeUnits.push_back(bHighByte ? m_cursor.ReadUint16() : m_cursor.ReadUint8());
    }
    return true;
}

bool SstStringReader::ReadField(uint32_t nWidth, uint32_t& nValue)
{
    const ByteView field = m_cursor.ReadView(nWidth);
    if (field.GetSize() != nWidth)
        return false;
    nValue = nWidth == 1 ? field.GetUint8(0) : nWidth == 2 ? field.GetUint16(0) : field.GetUint32(0);
    return true;
}

uint32_t SstStringReader::GetPosition() const
{
    return static_cast<uint32_t>(m_cursor.GetPosition());
}

void SstStringReader::SkipPiecesBehind()
{
    while (m_nPieceIndex < m_nContinueOffsetVector.size() &&
           m_nContinueOffsetVector[m_nPieceIndex] < GetPosition())
        ++m_nPieceIndex;
}

bool SstStringReader::IsAtPieceStart()
{
    SkipPiecesBehind();
    return m_nPieceIndex < m_nContinueOffsetVector.size() &&
           m_nContinueOffsetVector[m_nPieceIndex] == GetPosition();
}

uint32_t SstStringReader::GetPieceEnd()
{
    SkipPiecesBehind();
    // Empty CONTINUE records leave several offsets at one position; the piece
    // ends at the first offset past it.
    size_t nIndex = m_nPieceIndex;
    while (nIndex < m_nContinueOffsetVector.size() && m_nContinueOffsetVector[nIndex] <= GetPosition())
        ++nIndex;
    const uint32_t nEnd = nIndex < m_nContinueOffsetVector.size() ? m_nContinueOffsetVector[nIndex]
                                                                  : static_cast<uint32_t>(m_data.GetSize());
    // Offsets beyond the data would only come from a damaged record.
    return std::min(nEnd, static_cast<uint32_t>(m_data.GetSize()));
}

}  // namespace Ledgerkite
