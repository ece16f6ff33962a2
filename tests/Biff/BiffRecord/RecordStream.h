#pragma once

#include <memory>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

namespace BiffRecordTest {

// A stream "Workbook" in a compound file of its own, for writing records and
// reading them back the way a load does: the header first, then the record
// class's reader constructor.
class RecordStream {
public:
    RecordStream()
        : m_compoundFile(512, 64, 4096),
          m_pStream(m_compoundFile.CreateStream("Workbook", Ledgerkite::Stream::TYPE_STREAM))
    {
    }
    explicit RecordStream(const std::vector<uint8_t>& bytes) : RecordStream()
    {
        m_pStream->Write(static_cast<uint32_t>(bytes.size()), bytes.data());
        m_pStream->Seek(0);
    }

    Ledgerkite::Stream* GetStream() const { return m_pStream; }

    std::vector<uint8_t> GetBytes() const
    {
        std::vector<uint8_t> bytes(m_pStream->GetSize());
        const uint32_t nOffset = m_pStream->GetOffset();
        m_pStream->Seek(0);
        m_pStream->Read(static_cast<uint32_t>(bytes.size()), bytes.data());
        m_pStream->Seek(nOffset);
        return bytes;
    }

    template <class RecordClass>
    std::unique_ptr<RecordClass> Read() const
    {
        const Ledgerkite::BiffRecordHeader header = Ledgerkite::BiffRecordHeader::Read(m_pStream);
        return std::make_unique<RecordClass>(header, m_pStream);
    }

private:
    Ledgerkite::CompoundFile m_compoundFile;
    Ledgerkite::Stream* m_pStream;
};

}  // namespace BiffRecordTest
