#include "Biff/BiffRecord/SstLayout.h"

#include <algorithm>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "model/MutableByteCursor.h"
#include "model/MutableByteView.h"
#include "model/ReportAssertFailure.h"
#include "model/XLUnicodeString.h"

namespace Ledgerkite {

namespace {

bool IsHighSurrogate(char16_t nCodeUnit)
{
    return nCodeUnit >= 0xD800 && nCodeUnit <= 0xDBFF;
}

}  // namespace

SstLayout::SstLayout(uint32_t nStringCount)
{
    MutableByteCursor counts(Append(SstRecord::COUNTS_SIZE));
    counts.WriteUint32(nStringCount);
    counts.WriteUint32(nStringCount);
}

SstLayout::StringPosition SstLayout::AppendString(const std::u16string& sCodeUnits)
{
    // cch is 16 bits: a longer string cannot be stored, and a wrapped count
    // would corrupt every string after it.
    const size_t nCch = sCodeUnits.size();
    LK_ASSERT(nCch <= XL_UNICODE_STRING_MAX_CCH);

    if (m_nPieceSize + SstRecord::STRING_HEADER_SIZE > BiffRecord::MAX_DATA_SIZE)
        BeginPiece();

    StringPosition position;
    position.nRecordOffset = static_cast<uint16_t>(m_nPieceSize + BiffRecordHeader::SIZE_ON_DISK);
    position.nStreamOffset = static_cast<uint32_t>(m_data.size() + BiffRecordHeader::SIZE_ON_DISK *
                                                                       (1 + m_nContinueOffsetVector.size()));

    const MutableByteView header = Append(SstRecord::STRING_HEADER_SIZE);
    header.SetUint16(0, static_cast<uint16_t>(nCch));
    SetHighByte(true, header);

    size_t nWritten = 0;
    while (nWritten < nCch) {
        if (m_nPieceSize == 0)
            Append(1).SetUint8(0, SstRecord::GRBIT_HIGH_BYTE);
        const size_t nLeft = nCch - nWritten;
        size_t nCount = std::min<size_t>(nLeft, GetPieceRoom() / 2);
        // A surrogate pair stays in one piece, so a reader that converts each
        // piece on its own still gets the whole character.
        if (nCount > 0 && nCount < nLeft && IsHighSurrogate(sCodeUnits[nWritten + nCount - 1]))
            --nCount;
        if (nCount == 0) {
            BeginPiece();
            continue;
        }
        AppendCodeUnits(sCodeUnits.data() + nWritten, static_cast<uint32_t>(nCount));
        nWritten += nCount;
        if (nWritten < nCch)
            BeginPiece();
    }
    return position;
}

void SstLayout::BeginPiece()
{
    LK_ASSERT_TEXT(m_nPieceSize <= BiffRecord::MAX_DATA_SIZE, "nContinueOffset <= MAX_DATA_SIZE");
    m_nContinueOffsetVector.push_back(static_cast<uint32_t>(m_data.size()));
    m_nPieceSize = 0;
}

MutableByteView SstLayout::Append(uint32_t nSize)
{
    // resize grows the capacity geometrically, so appending stays amortised.
    const size_t nOffset = m_data.size();
    m_data.resize(nOffset + nSize);
    m_nPieceSize += nSize;
    return MutableByteView(m_data.data() + nOffset, nSize);
}

void SstLayout::AppendCodeUnits(const char16_t* pCodeUnits, uint32_t nCount)
{
    MutableByteCursor characters(Append(2 * nCount));
    for (uint32_t i = 0; i < nCount; ++i)
        characters.WriteUint16(pCodeUnits[i]);
}

// The subtraction is unsigned, so it relies on the piece never growing past MAX_DATA_SIZE.
uint32_t SstLayout::GetPieceRoom() const
{
    return BiffRecord::MAX_DATA_SIZE - m_nPieceSize;
}

}  // namespace Ledgerkite
