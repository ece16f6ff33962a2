#include "Biff/BiffRecordList.h"

#include <limits>
#include <memory>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/SubstreamWalk.h"
#include "model/ReportAssertFailure.h"
#include "storage/Stream.h"

namespace Ledgerkite {

BiffRecordList::BiffRecordList() : BiffRecordList(std::make_unique<RecordMemory>())
{
}

BiffRecordList::BiffRecordList(std::unique_ptr<RecordMemory> pMemory) : m_pMemory(std::move(pMemory))
{
}

// Delegating to the empty list makes the object whole before the first
// record is read, so a failed check while reading runs the destructor, which
// ends every record read so far. Without the BOF's memory the list has an
// empty one of its own and reads nothing.
BiffRecordList::BiffRecordList(OpenedSubstream opened, Stream* pStream)
    : BiffRecordList(opened.pMemory != nullptr ? std::move(opened.pMemory) : std::make_unique<RecordMemory>())
{
    if (!LK_CHECK(opened.pBofRecord != nullptr && opened.pBofRecord.get_deleter().pMemory == m_pMemory.get()))
        return;
    const bool bGlobals = opened.pBofRecord->GetBofType() == BofRecord::BOF_TYPE_WORKBOOK_GLOBALS;
    AddRecord(std::move(opened.pBofRecord));
    // Every pass reads at least a record header, so the loop ends with the
    // stream at the latest.
    SubstreamWalk walk;
    walk.Step(BiffRecord::TYPE_BOF);
    while (!walk.IsAtEnd()) {
        const uint32_t nBytesLeft = GetStreamBytesLeft(pStream);
        if (!LK_CHECK(nBytesLeft >= BiffRecordHeader::SIZE_ON_DISK))
            return;
        const uint32_t nRecordOffset = pStream->GetOffset();
        OwnedRecord<BiffRecord> pBiffRecord = BiffRecord::CreateFromStream(pStream, *m_pMemory);
        const uint16_t nType = pBiffRecord->GetType();
        AddRecord(std::move(pBiffRecord));
        // Past a failed check a stream whose sectors end before its size reads
        // nothing; the same header must not be read again and again.
        if (!LK_CHECK(pStream->GetOffset() > nRecordOffset))
            return;
        if (bGlobals && !LK_CHECK_TEXT(nType != BiffRecord::TYPE_FILEPASS, "encrypted workbook"))
            return;
        walk.Step(nType);
    }
}

BiffRecordList::~BiffRecordList()
{
    // Every record first; the memory they lie in goes after them.
    const RecordDestroyer destroyer{m_pMemory.get()};
    for (BiffRecord* pBiffRecord : m_pRecordVector)
        destroyer(pBiffRecord);
}

void BiffRecordList::AddRecord(OwnedRecord<BiffRecord> pBiffRecord)
{
    if (!LK_CHECK(pBiffRecord != nullptr))
        return;
    // The list can end only the records that lie in its own memory.
    if (!LK_CHECK(pBiffRecord.get_deleter().pMemory == m_pMemory.get()))
        return;
    // The record stays owned while the array grows, which may fail.
    m_pRecordVector.push_back(pBiffRecord.get());
    pBiffRecord.release();
}

BiffRecord* BiffRecordList::GetRecordByIndex(uint32_t nIndex) const
{
    return nIndex < m_pRecordVector.size() ? m_pRecordVector[nIndex] : nullptr;
}

uint32_t BiffRecordList::GetSize() const
{
    // Stream positions are 32 bits: a substream that does not fit must not wrap.
    uint64_t nSize = 0;
    for (const BiffRecord* pBiffRecord : m_pRecordVector)
        nSize += pBiffRecord->GetTotalSize();
    LK_ASSERT(nSize <= std::numeric_limits<uint32_t>::max());
    return static_cast<uint32_t>(nSize);
}

void BiffRecordList::Write(Stream* pStream) const
{
    // Every stream write checks and walks the sector chain, so a million
    // records go out in buffers of some 64 KiB, not two writes each. A record
    // longer than that (a drawing group with its pictures) is written chunk by
    // chunk, so that it is never copied whole.
    const size_t FLUSH_SIZE = 64 * 1024;
    std::vector<uint8_t> buffer;
    // A record of up to FLUSH_SIZE bytes may join a buffer just under it.
    buffer.reserve(2 * FLUSH_SIZE);
    const auto flush = [pStream, &buffer] {
        if (!buffer.empty())
            pStream->Write(static_cast<uint32_t>(buffer.size()), buffer.data());
        buffer.clear();
    };
    for (BiffRecord* pBiffRecord : m_pRecordVector) {
        if (pBiffRecord->GetTotalSize() > FLUSH_SIZE) {
            flush();
            pBiffRecord->Write(pStream);
            continue;
        }
        pBiffRecord->AppendTo(&buffer);
        if (buffer.size() >= FLUSH_SIZE)
            flush();
    }
    flush();
}

}  // namespace Ledgerkite
