#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Biff/OpenedSubstream.h"
#include "Biff/RecordMemory.h"

namespace Ledgerkite {

class BiffRecord;
class Stream;

// The records of one substream, BOF to EOF, in stream order. The list owns
// them and the memory they are made in, which goes with the list.
class BiffRecordList {
public:
    BiffRecordList();
    // Reads the substream that the BOF record opens, up to the EOF that closes
    // it; substreams nested inside (embedded charts) stay in the list with all
    // their records. The list owns the BOF record and its memory from the
    // call on. A globals substream holding FILEPASS fails "encrypted workbook"
    // before the records behind it, which are encrypted, are decoded.
    BiffRecordList(OpenedSubstream opened, Stream* pStream);
    ~BiffRecordList();

    BiffRecordList(const BiffRecordList&) = delete;
    BiffRecordList& operator=(const BiffRecordList&) = delete;

    // Where the records to be added are made.
    RecordMemory& GetMemory() { return *m_pMemory; }

    // Appends a record made in the list's memory and takes ownership of it;
    // a record of another memory fails a check and is destroyed.
    void AddRecord(OwnedRecord<BiffRecord> pBiffRecord);
    // Makes a record in the list's memory, appends it and returns it.
    template <typename Record, typename... Arguments>
    Record* AddNewRecord(Arguments&&... arguments)
    {
        OwnedRecord<Record> pRecord = m_pMemory->Make<Record>(std::forward<Arguments>(arguments)...);
        Record* pAdded = pRecord.get();
        AddRecord(std::move(pRecord));
        return pAdded;
    }

    uint32_t GetNumRecord() const { return static_cast<uint32_t>(m_pRecordVector.size()); }
    // NULL when nIndex is out of range.
    BiffRecord* GetRecordByIndex(uint32_t nIndex) const;

    // Byte length of the substream when written.
    uint32_t GetSize() const;

    void Write(Stream* pStream) const;

private:
    explicit BiffRecordList(std::unique_ptr<RecordMemory> pMemory);

    std::unique_ptr<RecordMemory> m_pMemory;
    std::vector<BiffRecord*> m_pRecordVector;
};

}  // namespace Ledgerkite
