#include "Biff/BiffRecord/SstRecord.h"

#include <iterator>
#include <utility>

#include <utf8.h>

#include "Biff/BiffRecord/SstLayout.h"
#include "Biff/BiffRecord/SstStringReader.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// An upper bound of the laid-out data: UTF-16 never takes more than two bytes
// per byte of UTF-8, plus a 3-byte header per string and a grbit byte per piece.
size_t EstimateDataSize(const std::vector<std::string>& stringVector)
{
    size_t nSize = 8;
    for (const std::string& sText : stringVector)
        nSize += 3 + 2 * sText.size();
    // The strings "a" and "bc" give 8 + 5 + 7 = 20 bytes, and the final 1 allows for a partly
    // filled piece.
    return nSize + nSize / BiffRecord::MAX_DATA_SIZE + 1;
}

}  // namespace

SstRecord::SstRecord(std::vector<std::string> stringVector)
    : BiffRecord(TYPE_SST, 0), m_stringVector(std::move(stringVector))
{
    SstLayout layout(static_cast<uint32_t>(m_stringVector.size()));
    layout.Reserve(EstimateDataSize(m_stringVector));
    m_nRecordOffsetVector.reserve(m_stringVector.size());
    m_nStreamOffsetVector.reserve(m_stringVector.size());
    std::u16string codeUnits;
    for (const std::string& sText : m_stringVector) {
        codeUnits.clear();
        utf8::utf8to16(sText.begin(), sText.end(), std::back_inserter(codeUnits));
        const SstLayout::StringPosition position = layout.AppendString(codeUnits);
        m_nRecordOffsetVector.push_back(position.nRecordOffset);
        m_nStreamOffsetVector.push_back(position.nStreamOffset);
    }
    SetData(std::move(layout.GetData()), layout.GetContinueOffsets());
}

SstRecord::SstRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_SST);
    SstStringReader reader(GetDataView(), GetContinueOffsetVector());
    reader.ReadStrings(m_stringVector);
}

uint32_t SstRecord::GetNumString() const
{
    return static_cast<uint32_t>(m_stringVector.size());
}

const char* SstRecord::GetString(int nIndex) const
{
    return IsStringIndex(nIndex) ? m_stringVector[nIndex].c_str() : "";
}

uint16_t SstRecord::GetStringRecordOffset(int nIndex) const
{
    return IsLaidOutStringIndex(nIndex) ? m_nRecordOffsetVector[nIndex] : 0;
}

uint32_t SstRecord::GetStringStreamOffset(int nIndex) const
{
    return IsLaidOutStringIndex(nIndex) ? m_nStreamOffsetVector[nIndex] : 0;
}

bool SstRecord::IsStringIndex(int nIndex) const
{
    return LK_CHECK_TEXT(nIndex >= 0 && static_cast<size_t>(nIndex) < m_stringVector.size(),
                         "nIndex < GetNumString()");
}

bool SstRecord::IsLaidOutStringIndex(int nIndex) const
{
    return LK_CHECK_TEXT(nIndex >= 0 && static_cast<size_t>(nIndex) < m_nStreamOffsetVector.size(),
                         "nIndex < m_nStreamOffsetVector.size()");
}

}  // namespace Ledgerkite
