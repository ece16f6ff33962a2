#include "Biff/BiffRecord/SstLayout.h"

#include <algorithm>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/SstRecord.h"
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
    : m_data(SstRecord::COUNTS_SIZE), m_nPieceSize(SstRecord::COUNTS_SIZE)
{
    const MutableByteView counts(m_data.data(), m_data.size());
    counts.SetUint32(0, nStringCount);
    counts.SetUint32(4, nStringCount);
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

    uint8_t header[SstRecord::STRING_HEADER_SIZE] = {};
    const MutableByteView headerView(header, sizeof(header));
    headerView.SetUint16(0, static_cast<uint16_t>(nCch));
    SetHighByte(true, headerView);
    for (uint8_t nByte : header)
        AppendByte(nByte);

    size_t nWritten = 0;
    while (nWritten < nCch) {
        if (m_nPieceSize == 0)
            AppendByte(SstRecord::GRBIT_HIGH_BYTE);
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

void SstLayout::AppendByte(uint8_t nByte)
{
    m_data.push_back(nByte);
    ++m_nPieceSize;
}

void SstLayout::AppendCodeUnits(const char16_t* pCodeUnits, uint32_t nCount)
{
    for (uint32_t i = 0; i < nCount; ++i) {
        m_data.push_back(static_cast<uint8_t>(pCodeUnits[i]));
        m_data.push_back(static_cast<uint8_t>(pCodeUnits[i] >> 8));
    }
    m_nPieceSize += 2 * nCount;
}

uint32_t SstLayout::GetPieceRoom() const
{
    return BiffRecord::MAX_DATA_SIZE - m_nPieceSize;
}

}  // namespace Ledgerkite
