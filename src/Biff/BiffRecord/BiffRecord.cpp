#include "Biff/BiffRecord/BiffRecord.h"

#include <algorithm>
#include <limits>

#include "model/ReportAssertFailure.h"
#include "storage/Stream.h"

namespace Ledgerkite {

BiffRecord::BiffRecord(uint16_t nType, uint32_t nSize) : m_header{nType, nSize}, m_data(nSize, 0)
{
}

BiffRecord::BiffRecord(const BiffRecordHeader& header, Stream* pStream) : m_header(header)
{
    // A truncated stream must not be read from the slack bytes of its last sector.
    // Past a failed check the record takes what is left, so the stream is read
    // to its end instead of 4 bytes at a time with a buffer for each record.
    const uint32_t nBytesLeft = GetStreamBytesLeft(pStream);
    if (!LK_CHECK(m_header.nSize <= nBytesLeft))
        m_header.nSize = nBytesLeft;
    m_data.resize(m_header.nSize);
    if (m_header.nSize != 0)
        pStream->Read(m_header.nSize, m_data.data());

    if (m_header.nType == TYPE_CONTINUE)
        return;
    while (GetStreamBytesLeft(pStream) >= BiffRecordHeader::SIZE_ON_DISK) {
        const uint32_t nRecordOffset = pStream->GetOffset();
        const BiffRecordHeader continuation = BiffRecordHeader::Read(pStream);
        if (!AbsorbsAsContinuation(continuation.nType)) {
            pStream->Seek(nRecordOffset);
            return;
        }
        uint32_t nChunkSize = continuation.nSize;
        if (!LK_CHECK(continuation.nSize <= GetStreamBytesLeft(pStream)))
            nChunkSize = GetStreamBytesLeft(pStream);
        uint8_t* pChunk = GrowForChunk(nChunkSize);
        if (nChunkSize != 0)
            pStream->Read(nChunkSize, pChunk);
    }
}

BiffRecord::~BiffRecord() = default;

void BiffRecord::ResizeData(uint32_t nSize)
{
    m_data.resize(nSize);
    m_header.nSize = nSize;
}

uint32_t BiffRecord::GetTotalSize() const
{
    return BiffRecordHeader::SIZE_ON_DISK * (1 + static_cast<uint32_t>(m_nContinueOffsetVector.size())) +
           m_header.nSize;
}

void BiffRecord::AppendContinue(const BiffRecord* pBiffRecord)
{
    LK_ASSERT(pBiffRecord->GetType() == TYPE_CONTINUE || pBiffRecord->GetType() == TYPE_MSO_DRAWING_GROUP);
    // Growing the data would move the very bytes being appended.
    LK_ASSERT(pBiffRecord != this);
    const std::vector<uint8_t>& chunk = pBiffRecord->m_data;
    std::copy(chunk.begin(), chunk.end(), GrowForChunk(static_cast<uint32_t>(chunk.size())));
}

void BiffRecord::Write(Stream* pStream)
{
    if (m_nContinueOffsetVector.empty()) {
        LK_ASSERT(m_header.nSize <= MAX_DATA_SIZE);
        WritePhysicalRecord(pStream, m_header.nType, 0, m_header.nSize);
        return;
    }

    size_t nIndex = 0;
    LK_ASSERT(m_nContinueOffsetVector[nIndex] <= MAX_DATA_SIZE);
    WritePhysicalRecord(pStream, m_header.nType, 0, m_nContinueOffsetVector[nIndex]);

    // One physical record per continue offset, even an empty one that a read
    // record carries, so that the bytes written are what GetTotalSize counts.
    const uint32_t nSize = m_header.nSize;
    uint32_t nOffset = m_nContinueOffsetVector[nIndex];
    for (nIndex = 1; nIndex <= m_nContinueOffsetVector.size(); ++nIndex) {
        // The drawing group repeats its own type on its first continuation.
        const uint16_t nChunkType =
            m_header.nType == TYPE_MSO_DRAWING_GROUP && nIndex == 1 ? TYPE_MSO_DRAWING_GROUP : TYPE_CONTINUE;
        uint32_t nChunkSize;
        if (nIndex < m_nContinueOffsetVector.size()) {
            LK_ASSERT_TEXT(
                m_nContinueOffsetVector[nIndex] - m_nContinueOffsetVector[nIndex - 1] <= MAX_DATA_SIZE,
                "m_nContinueOffsetVector[nIndex] - m_nContinueOffsetVector[nIndex-1] <= MAX_DATA_SIZE");
            nChunkSize = m_nContinueOffsetVector[nIndex] - m_nContinueOffsetVector[nIndex - 1];
        } else {
            LK_ASSERT(nSize - nOffset <= MAX_DATA_SIZE);
            nChunkSize = nSize - nOffset;
        }
        WritePhysicalRecord(pStream, nChunkType, nOffset, nChunkSize);
        nOffset += nChunkSize;
    }
}

bool BiffRecord::AbsorbsAsContinuation(uint16_t nNextType) const
{
    return nNextType == TYPE_CONTINUE ||
           (nNextType == TYPE_MSO_DRAWING_GROUP && m_header.nType == TYPE_MSO_DRAWING_GROUP);
}

uint8_t* BiffRecord::GrowForChunk(uint32_t nChunkSize)
{
    LK_ASSERT(nChunkSize <= std::numeric_limits<uint32_t>::max() - m_header.nSize);
    const uint32_t nChunkOffset = m_header.nSize;
    m_nContinueOffsetVector.push_back(nChunkOffset);
    // std::vector grows geometrically, so merging many chunks stays linear.
    m_data.resize(static_cast<size_t>(nChunkOffset) + nChunkSize);
    m_header.nSize = nChunkOffset + nChunkSize;
    return m_data.data() + nChunkOffset;
}

void BiffRecord::WritePhysicalRecord(Stream* pStream, uint16_t nType, uint32_t nOffset,
                                     uint32_t nChunkSize) const
{
    const ByteView chunk = GetDataView().GetSubView(nOffset, nChunkSize);
    uint8_t header[BiffRecordHeader::SIZE_ON_DISK] = {};
    const MutableByteView headerView(header, sizeof(header));
    headerView.SetUint16(0, nType);
    headerView.SetUint16(2, static_cast<uint16_t>(nChunkSize));
    pStream->Write(sizeof(header), header);
    if (chunk.GetSize() != 0)
        pStream->Write(static_cast<uint32_t>(chunk.GetSize()), chunk.GetData());
}

}  // namespace Ledgerkite
