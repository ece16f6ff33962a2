#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtContainerRecord.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {
const uint16_t CONTAINER_VERSION = 0xF;
}

OfficeArtContainerRecord::OfficeArtContainerRecord(uint16_t recType) : OfficeArtRecord(recType, 0)
{
    m_header.SetVersionAndInstance(CONTAINER_VERSION, 0);
}

OfficeArtContainerRecord::OfficeArtContainerRecord(const OfficeArtRecordHeader* pHeader, const void* pData,
                                                   uint32_t nDataSize, uint32_t nDepth)
    : OfficeArtRecord(pHeader, nullptr, 0)
{
    LK_ASSERT((m_header.nBitMask & 0xF) == 0xF);

    // A drawing split over several MSODRAWING records has containers whose
    // recLen runs past the bytes at hand: the parse ends where either ends.
    const ByteView data(static_cast<const uint8_t*>(pData), std::min(m_header.recLen, nDataSize));
    const uint32_t nEnd = static_cast<uint32_t>(data.GetSize());
    // The children made so far are freed if a later one fails its check: the
    // destructor does not run for a constructor that throws.
    std::vector<std::unique_ptr<OfficeArtRecord>> children;
    uint64_t nOffset = 0;
    while (nOffset < nEnd) {
        const ByteView rest = data.GetSubView(nOffset, nEnd - nOffset);
        std::unique_ptr<OfficeArtRecord> pChild(
            CreateFromData(rest.GetData(), static_cast<uint32_t>(rest.GetSize()), nDepth + 1));
        // A child that cannot be made goes on in bytes not at hand (or is
        // damaged): stepping over it by its header would misread what follows.
        if (pChild == nullptr)
            break;
        nOffset += pChild->GetSize();
        children.push_back(std::move(pChild));
    }
    m_pOfficeArtRecordVector.reserve(children.size());
    for (std::unique_ptr<OfficeArtRecord>& pChild : children)
        m_pOfficeArtRecordVector.push_back(pChild.release());
}

OfficeArtContainerRecord::~OfficeArtContainerRecord()
{
    for (OfficeArtRecord* pChild : m_pOfficeArtRecordVector)
        delete pChild;
}

bool OfficeArtContainerRecord::IsContainer() const
{
    return true;
}

uint64_t OfficeArtContainerRecord::GetWriteSize() const
{
    uint64_t nSize = OfficeArtRecord::GetWriteSize();
    for (const OfficeArtRecord* pChild : m_pOfficeArtRecordVector)
        nSize += pChild->GetWriteSize();
    return nSize;
}

uint8_t* OfficeArtContainerRecord::Write(uint8_t* p) const
{
    p = OfficeArtRecord::Write(p);
    for (const OfficeArtRecord* pChild : m_pOfficeArtRecordVector)
        p = pChild->Write(p);
    return p;
}

void OfficeArtContainerRecord::AddOfficeArtRecord(OfficeArtRecord* pOfficeArtRecord)
{
    // Owned from here on: a child refused by the size check, or one the vector
    // cannot make room for, is freed rather than lost.
    std::unique_ptr<OfficeArtRecord> pChild(pOfficeArtRecord);
    const uint64_t nRecLen = m_header.recLen + pChild->GetWriteSize();
    if (!LK_CHECK(nRecLen <= UINT32_MAX))
        return;
    m_pOfficeArtRecordVector.push_back(pChild.get());
    pChild.release();
    m_header.recLen = static_cast<uint32_t>(nRecLen);
}

uint16_t OfficeArtContainerRecord::GetNumOfficeArtRecord() const
{
    // Parsed data can hold more children than a 16-bit count: stop at the last
    // one an index can reach rather than wrap to a small count.
    return static_cast<uint16_t>(std::min<size_t>(m_pOfficeArtRecordVector.size(), UINT16_MAX));
}

OfficeArtRecord* OfficeArtContainerRecord::GetOfficeArtRecord(uint16_t nIndex) const
{
    LK_ASSERT(nIndex < m_pOfficeArtRecordVector.size());
    return nIndex < m_pOfficeArtRecordVector.size() ? m_pOfficeArtRecordVector[nIndex] : nullptr;
}

OfficeArtRecord* OfficeArtContainerRecord::FindOfficeArtRecord(uint16_t recType) const
{
    for (OfficeArtRecord* pChild : m_pOfficeArtRecordVector) {
        if (pChild->GetType() == recType)
            return pChild;
        if (pChild->IsContainer()) {
            OfficeArtRecord* pFound =
                static_cast<OfficeArtContainerRecord*>(pChild)->FindOfficeArtRecord(recType);
            if (pFound != nullptr)
                return pFound;
        }
    }
    return nullptr;
}

}  // namespace Ledgerkite
