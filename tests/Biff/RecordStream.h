#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "storage/CompoundFile.h"

namespace TestSupport {

// A "Workbook" stream in an in-memory compound file, for writing records into
// and reading them back.
class RecordStream {
public:
    RecordStream();
    // A stream holding these bytes, positioned at its start.
    explicit RecordStream(const std::vector<uint8_t>& bytes);

    Ledgerkite::Stream* Get() const { return m_pStream; }
    // Every byte of the stream; leaves the position at the end.
    std::vector<uint8_t> GetBytes() const;

    // Reads the header at the current position and builds the record with the
    // reader constructor of RecordClass.
    template <class RecordClass>
    std::unique_ptr<RecordClass> ReadRecord() const
    {
        const Ledgerkite::BiffRecordHeader header = Ledgerkite::BiffRecordHeader::Read(m_pStream);
        return std::make_unique<RecordClass>(header, m_pStream);
    }

private:
    Ledgerkite::CompoundFile m_compoundFile;
    Ledgerkite::Stream* m_pStream;
};

// The bytes that the record's Write puts into a fresh stream.
std::vector<uint8_t> WrittenBytes(Ledgerkite::BiffRecord& record);

// The record written and read back through the reader constructor of RecordClass.
template <class RecordClass>
std::unique_ptr<RecordClass> WriteAndReadBack(Ledgerkite::BiffRecord& record)
{
    RecordStream stream(WrittenBytes(record));
    return stream.ReadRecord<RecordClass>();
}

// A stream holding one record of that type and data, read back through RecordClass.
template <class RecordClass>
std::unique_ptr<RecordClass> ReadFromBytes(uint16_t nType, const std::vector<uint8_t>& data)
{
    Ledgerkite::BiffRecord record(nType, static_cast<uint32_t>(data.size()));
    std::copy(data.begin(), data.end(), record.GetData());
    return WriteAndReadBack<RecordClass>(record);
}

std::vector<uint8_t> DataOf(const Ledgerkite::BiffRecord& record);

}  // namespace TestSupport
