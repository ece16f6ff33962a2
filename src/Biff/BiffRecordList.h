#pragma once

#include <cstdint>
#include <vector>

namespace Ledgerkite {

class BiffRecord;
class Stream;

// The records of one substream, BOF to EOF, in stream order; the list owns them.
class BiffRecordList {
public:
    BiffRecordList() = default;
    ~BiffRecordList();

    BiffRecordList(const BiffRecordList&) = delete;
    BiffRecordList& operator=(const BiffRecordList&) = delete;

    // Appends the record and takes ownership of it.
    void AddRecord(BiffRecord* pBiffRecord);

    uint32_t GetNumRecord() const { return static_cast<uint32_t>(m_pRecordVector.size()); }
    // NULL when nIndex is out of range.
    BiffRecord* GetRecordByIndex(uint32_t nIndex) const;

    // Byte length of the substream when written.
    uint32_t GetSize() const;

    void Write(Stream* pStream) const;

private:
    std::vector<BiffRecord*> m_pRecordVector;
};

}  // namespace Ledgerkite
