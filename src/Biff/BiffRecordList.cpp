#include "Biff/BiffRecordList.h"

#include <limits>
#include <memory>

#include "Biff/BiffRecord/BiffRecord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

BiffRecordList::~BiffRecordList()
{
    for (BiffRecord* pBiffRecord : m_pRecordVector)
        delete pBiffRecord;
}

void BiffRecordList::AddRecord(BiffRecord* pBiffRecord)
{
    LK_ASSERT(pBiffRecord != nullptr);
    // The list owns the record from the call on, also when growing the array fails.
    std::unique_ptr<BiffRecord> pOwned(pBiffRecord);
    m_pRecordVector.push_back(pBiffRecord);
    pOwned.release();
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
    for (BiffRecord* pBiffRecord : m_pRecordVector)
        pBiffRecord->Write(pStream);
}

}  // namespace Ledgerkite
