#include "Biff/BiffRecord/BiffRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "model/ReportAssertFailure.h"
#include "storage/Stream.h"

namespace Ledgerkite {

namespace {

const std::vector<uint32_t>& NoContinueOffsets()
{
    static const std::vector<uint32_t> nNoOffsetVector;
    return nNoOffsetVector;
}

}  // namespace

BiffRecord::BiffRecord(uint16_t nType, uint32_t nSize) : m_header{nType, 0}, m_aStorage{}
{
    ResizeData(nSize);
}

// Delegating to the empty record makes the object whole before any block is
// allocated, so a check that fails while reading runs the destructor, which
// frees the data read so far.
BiffRecord::BiffRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header.nType, 0)
{
    // A truncated stream must not be read from the slack bytes of its last sector.
    // Past a failed check the record takes what is left, so the stream is read
    // to its end instead of 4 bytes at a time with a buffer for each record.
    const uint32_t nBytesLeft = GetStreamBytesLeft(pStream);
    uint32_t nSize = header.nSize;
    if (!LK_CHECK_TEXT(nSize <= nBytesLeft, "m_header.nSize <= nBytesLeft"))
        nSize = nBytesLeft;
    ResizeData(nSize);
    if (m_header.nSize != 0)
        pStream->Read(m_header.nSize, GetData());

    if (m_header.nType == TYPE_CONTINUE)
        return;
    uint8_t aNextHeader[BiffRecordHeader::SIZE_ON_DISK] = {};
    while (pStream->Peek(sizeof(aNextHeader), aNextHeader)) {
        if (!AbsorbsAsContinuation(ByteView(aNextHeader, sizeof(aNextHeader)).GetUint16(0)))
            return;
        const uint32_t nHeaderOffset = pStream->GetOffset();
        const BiffRecordHeader continuation = BiffRecordHeader::Read(pStream);
        // Past a failed check a header that cannot be read leaves the stream
        // where it was: the same continuation must not be taken again and again.
        if (!LK_CHECK(pStream->GetOffset() > nHeaderOffset))
            return;
        uint32_t nChunkSize = continuation.nSize;
        if (!LK_CHECK_TEXT(nChunkSize <= GetStreamBytesLeft(pStream),
                           "continuation.nSize <= GetStreamBytesLeft(pStream)"))
            nChunkSize = GetStreamBytesLeft(pStream);
        uint8_t* pChunk = GrowForChunk(nChunkSize);
        if (pChunk == nullptr)
            return;
        if (nChunkSize != 0)
            pStream->Read(nChunkSize, pChunk);
    }
}

BiffRecord::~BiffRecord()
{
    ReleaseStorage();
}

void BiffRecord::ResizeData(uint32_t nSize)
{
    const uint32_t nOldSize = m_header.nSize;
    if (GetStorage() == Storage::INLINE && nSize <= INLINE_DATA_SIZE) {
        // Inline bytes past the size are kept zero, so growing needs no fill
        // and no copy: the path every cell record takes.
        if (nSize < nOldSize)
            std::memset(m_aStorage + nSize, 0, nOldSize - nSize);
        m_header.nSize = nSize;
        return;
    }
    if (GetStorage() == Storage::CONTINUED) {
        uint8_t* pData = MakeContinued(nSize)->pData.get();
        if (nSize > nOldSize)
            std::memset(pData + nOldSize, 0, nSize - nOldSize);
        m_header.nSize = nSize;
        return;
    }

    const uint32_t nKept = std::min(nOldSize, nSize);
    if (nSize <= INLINE_DATA_SIZE) {
        uint8_t aKept[INLINE_DATA_SIZE];
        std::memcpy(aKept, GetData(), nKept);
        ReleaseStorage();
        std::memcpy(m_aStorage, aKept, nKept);
        std::memset(m_aStorage + nKept, 0, INLINE_DATA_SIZE - nKept);
    } else {
        // The new block first, so that a failed allocation leaves the record as it was.
        uint8_t* pBlock = new uint8_t[nSize];
        std::memcpy(pBlock, GetData(), nKept);
        std::memset(pBlock + nKept, 0, nSize - nKept);
        ReleaseStorage();
        SetPointer(pBlock);
        SetStorage(Storage::HEAP);
    }
    m_header.nSize = nSize;
}

uint32_t BiffRecord::GetTotalSize() const
{
    return BiffRecordHeader::SIZE_ON_DISK * (1 + static_cast<uint32_t>(GetContinueOffsetVector().size())) +
           m_header.nSize;
}

const std::vector<uint32_t>& BiffRecord::GetContinueOffsetVector() const
{
    return GetStorage() == Storage::CONTINUED ? GetContinuedData()->nOffsetVector : NoContinueOffsets();
}

void BiffRecord::AppendContinue(const BiffRecord* pBiffRecord)
{
    LK_ASSERT(pBiffRecord->GetType() == TYPE_CONTINUE || pBiffRecord->GetType() == TYPE_MSO_DRAWING_GROUP);
    // Growing the data would move the very bytes being appended.
    if (!LK_CHECK(pBiffRecord != this))
        return;
    const ByteView chunk = pBiffRecord->GetDataView();
    uint8_t* pChunk = GrowForChunk(static_cast<uint32_t>(chunk.GetSize()));
    if (pChunk != nullptr && chunk.GetSize() != 0)
        std::memcpy(pChunk, chunk.GetData(), chunk.GetSize());
}

void BiffRecord::Write(Stream* pStream)
{
    std::vector<uint8_t> buffer;
    LayOut(&buffer, pStream);
}

void BiffRecord::AppendTo(std::vector<uint8_t>* pBuffer) const
{
    LayOut(pBuffer, nullptr);
}

void BiffRecord::LayOut(std::vector<uint8_t>* pBuffer, Stream* pStream) const
{
    const std::vector<uint32_t>& nContinueOffsetVector = GetContinueOffsetVector();
    if (nContinueOffsetVector.empty()) {
        LK_ASSERT(m_header.nSize <= MAX_DATA_SIZE);
        AppendPhysicalRecord(pBuffer, pStream, m_header.nType, 0, m_header.nSize);
        return;
    }

    size_t nIndex = 0;
    LK_ASSERT_TEXT(nContinueOffsetVector[nIndex] <= MAX_DATA_SIZE,
                   "m_nContinueOffsetVector[nIndex] <= MAX_DATA_SIZE");
    AppendPhysicalRecord(pBuffer, pStream, m_header.nType, 0, nContinueOffsetVector[nIndex]);

    // One physical record per continue offset, even an empty one that a read
    // record carries, so that the bytes written are what GetTotalSize counts.
    const uint32_t nSize = m_header.nSize;
    uint32_t nOffset = nContinueOffsetVector[nIndex];
    for (nIndex = 1; nIndex <= nContinueOffsetVector.size(); ++nIndex) {
        // The drawing group repeats its own type on its first continuation.
        const uint16_t nChunkType =
            m_header.nType == TYPE_MSO_DRAWING_GROUP && nIndex == 1 ? TYPE_MSO_DRAWING_GROUP : TYPE_CONTINUE;
        uint32_t nChunkSize;
        if (nIndex < nContinueOffsetVector.size()) {
            LK_ASSERT_TEXT(
                nContinueOffsetVector[nIndex] - nContinueOffsetVector[nIndex - 1] <= MAX_DATA_SIZE,
                "m_nContinueOffsetVector[nIndex] - m_nContinueOffsetVector[nIndex-1] <= MAX_DATA_SIZE");
            nChunkSize = nContinueOffsetVector[nIndex] - nContinueOffsetVector[nIndex - 1];
        } else {
            LK_ASSERT(nSize - nOffset <= MAX_DATA_SIZE);
            nChunkSize = nSize - nOffset;
        }
        AppendPhysicalRecord(pBuffer, pStream, nChunkType, nOffset, nChunkSize);
        nOffset += nChunkSize;
    }
}

void BiffRecord::SetData(std::vector<uint8_t> data, std::vector<uint32_t> nContinueOffsetVector)
{
    if (!LK_CHECK(data.size() <= std::numeric_limits<uint32_t>::max()))
        return;
    const uint32_t nSize = static_cast<uint32_t>(data.size());
    ReleaseStorage();
    m_header.nSize = 0;
    ResizeData(nSize);
    if (nSize != 0)
        std::memcpy(GetData(), data.data(), nSize);
    SetContinueOffsetVector(std::move(nContinueOffsetVector));
}

void BiffRecord::SetContinueOffsetVector(std::vector<uint32_t> nContinueOffsetVector)
{
    if (nContinueOffsetVector.empty() && GetStorage() != Storage::CONTINUED)
        return;
    MakeContinued(m_header.nSize)->nOffsetVector = std::move(nContinueOffsetVector);
}

void BiffRecord::ReleaseStorage()
{
    switch (GetStorage()) {
    case Storage::HEAP:
        delete[] static_cast<uint8_t*>(GetPointer());
        break;
    case Storage::CONTINUED:
        delete GetContinuedData();
        break;
    case Storage::INLINE:
        break;
    }
    // Empty inline data is all zero: ResizeData grows it without filling.
    std::memset(m_aStorage, 0, INLINE_DATA_SIZE);
    SetStorage(Storage::INLINE);
}

BiffRecord::ContinuedData* BiffRecord::MakeContinued(uint32_t nCapacity)
{
    const uint32_t nSize = m_header.nSize;
    if (GetStorage() == Storage::CONTINUED) {
        ContinuedData* pContinued = GetContinuedData();
        if (nCapacity > pContinued->nCapacity) {
            // Geometric growth keeps merging many chunks linear.
            const uint64_t nDoubled = 2 * static_cast<uint64_t>(pContinued->nCapacity);
            const uint32_t nNewCapacity = static_cast<uint32_t>(std::min<uint64_t>(
                std::max<uint64_t>(nCapacity, nDoubled), std::numeric_limits<uint32_t>::max()));
            std::unique_ptr<uint8_t[]> pData(new uint8_t[nNewCapacity]);
            std::memcpy(pData.get(), pContinued->pData.get(), nSize);
            pContinued->pData = std::move(pData);
            pContinued->nCapacity = nNewCapacity;
        }
        return pContinued;
    }

    auto pContinued = std::make_unique<ContinuedData>();
    if (GetStorage() == Storage::HEAP && nCapacity <= nSize) {
        // The exact block becomes the continued data as it is.
        pContinued->pData.reset(static_cast<uint8_t*>(GetPointer()));
        pContinued->nCapacity = nSize;
    } else {
        const uint32_t nNewCapacity = std::max(nCapacity, nSize);
        pContinued->pData.reset(new uint8_t[nNewCapacity]);
        pContinued->nCapacity = nNewCapacity;
        std::memcpy(pContinued->pData.get(), GetData(), nSize);
        ReleaseStorage();
    }
    SetPointer(pContinued.get());
    SetStorage(Storage::CONTINUED);
    return pContinued.release();
}

// A repeated type is merged for the drawing group alone; two neighbouring records of another type
// stay separate.
bool BiffRecord::AbsorbsAsContinuation(uint16_t nNextType) const
{
    return nNextType == TYPE_CONTINUE ||
           (nNextType == TYPE_MSO_DRAWING_GROUP && m_header.nType == TYPE_MSO_DRAWING_GROUP);
}

uint8_t* BiffRecord::GrowForChunk(uint32_t nChunkSize)
{
    if (!LK_CHECK(nChunkSize <= std::numeric_limits<uint32_t>::max() - m_header.nSize))
        return nullptr;
    const uint32_t nChunkOffset = m_header.nSize;
    ContinuedData* pContinued = MakeContinued(nChunkOffset + nChunkSize);
    pContinued->nOffsetVector.push_back(nChunkOffset);
    uint8_t* pChunk = pContinued->pData.get() + nChunkOffset;
    std::memset(pChunk, 0, nChunkSize);
    m_header.nSize = nChunkOffset + nChunkSize;
    return pChunk;
}

void BiffRecord::AppendPhysicalRecord(std::vector<uint8_t>* pBuffer, Stream* pStream, uint16_t nType,
                                      uint32_t nOffset, uint32_t nChunkSize) const
{
    const ByteView chunk = GetDataView().GetSubView(nOffset, nChunkSize);
    const size_t nStart = pBuffer->size();
    pBuffer->resize(nStart + BiffRecordHeader::SIZE_ON_DISK + chunk.GetSize());
    const MutableByteView headerView(pBuffer->data() + nStart, BiffRecordHeader::SIZE_ON_DISK);
    headerView.SetUint16(0, nType);
    headerView.SetUint16(2, static_cast<uint16_t>(nChunkSize));
    if (chunk.GetSize() != 0)
        std::memcpy(pBuffer->data() + nStart + BiffRecordHeader::SIZE_ON_DISK, chunk.GetData(),
                    chunk.GetSize());
    if (pStream != nullptr) {
        pStream->Write(static_cast<uint32_t>(pBuffer->size()), pBuffer->data());
        pBuffer->clear();
    }
}

}  // namespace Ledgerkite
