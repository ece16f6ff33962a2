#include "Biff/RecordMemory.h"

#include <algorithm>

#include "Biff/BiffRecord/BiffRecord.h"
#include "model/AddressSanitizer.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

// A worksheet without cells takes a few hundred bytes, and a file may hold
// 65 535 of them; a worksheet of a million cells takes some 32 MiB, in chunks
// of the largest size.
const size_t FIRST_CHUNK_SIZE = 256;
// The last chunk is on average half used: the cap keeps that slack small.
const size_t MAX_CHUNK_SIZE = 256 * 1024;

}  // namespace

void RecordDestroyer::operator()(BiffRecord* pRecord) const
{
    if (pRecord != nullptr)
        pRecord->~BiffRecord();
}

RecordMemory::~RecordMemory()
{
    for (void* pChunk : m_pChunkVector)
        ::operator delete(pChunk);
}

void* RecordMemory::Allocate(size_t nSize, size_t nAlignment)
{
    LK_ASSERT(nAlignment != 0 && (nAlignment & (nAlignment - 1)) == 0 &&
              nAlignment <= alignof(std::max_align_t));
#if defined(LK_ADDRESS_SANITIZER)
    // Under AddressSanitizer every record is a block of its own, so that it
    // checks each record's bounds.
    AddChunk(nSize);
    m_nChunkUsed = m_nChunkSize;
    return m_pChunk;
#else
    size_t nStart = (m_nChunkUsed + nAlignment - 1) & ~(nAlignment - 1);
    if (m_pChunk == nullptr || nStart > m_nChunkSize || nSize > m_nChunkSize - nStart) {
        AddChunk(nSize);
        nStart = 0;
    }
    m_nChunkUsed = nStart + nSize;
    return m_pChunk + nStart;
#endif
}

void RecordMemory::AddChunk(size_t nSize)
{
#if defined(LK_ADDRESS_SANITIZER)
    const size_t nChunkSize = nSize;
#else
    const size_t nChunkSize =
        std::max(nSize, m_pChunk == nullptr ? FIRST_CHUNK_SIZE : std::min(2 * m_nChunkSize, MAX_CHUNK_SIZE));
#endif
    // Room first, so that recording the new chunk cannot throw and leak it.
    if (m_pChunkVector.size() == m_pChunkVector.capacity())
        m_pChunkVector.reserve(std::max<size_t>(16, 2 * m_pChunkVector.size()));
    m_pChunk = static_cast<unsigned char*>(::operator new(nChunkSize));
    m_pChunkVector.push_back(m_pChunk);
    m_nChunkSize = nChunkSize;
    m_nChunkUsed = 0;
}

}  // namespace Ledgerkite
