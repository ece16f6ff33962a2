#pragma once

#include <cstdint>
#include <vector>

namespace Ledgerkite {

class BiffRecord;
class BofRecord;
class Stream;

// The records of one substream, BOF to EOF, in stream order; the list owns them.
class BiffRecordList {
public:
    BiffRecordList() = default;
    // Reads the substream that pBofRecord opens, up to the EOF that closes it;
    // substreams nested inside (embedded charts) stay in the list with all
    // their records. The list owns pBofRecord from the call on. A globals
    // substream holding FILEPASS fails "encrypted workbook" before the records
    // behind it, which are encrypted, are decoded.
    BiffRecordList(BofRecord* pBofRecord, Stream* pStream);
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
