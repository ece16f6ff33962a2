/*
 * Puts a record through a compound-file stream and hands back the bytes: it is written at the
 * start of a fresh stream, which is then rewound and copied out whole.
 */
#include "Biff/RecordStream.h"

#include <stdexcept>

#include "storage/Stream.h"

namespace TestSupport {

using namespace Ledgerkite;

// m_compoundFile is declared before m_pStream, so it exists when CreateStream runs on it.
RecordStream::RecordStream()
    : m_compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                     CompoundFile::SHORT_STREAM_CUTOFF),
      m_pStream(m_compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM))
{
}

RecordStream::RecordStream(const std::vector<uint8_t>& bytes) : RecordStream()
{
    if (!bytes.empty())
        m_pStream->Write(static_cast<uint32_t>(bytes.size()), bytes.data());
    // Writing moves the position; ReadRecord starts wherever it stands.
    m_pStream->Seek(0);
}

std::vector<uint8_t> RecordStream::GetBytes() const
{
    std::vector<uint8_t> bytes(m_pStream->GetSize());
    m_pStream->Seek(0);
    if (!bytes.empty())
        m_pStream->Read(static_cast<uint32_t>(bytes.size()), bytes.data());
    return bytes;
}

std::vector<uint8_t> WrittenBytes(BiffRecord& record)
{
    RecordStream stream;
    record.Write(stream.Get());
    return stream.GetBytes();
}

std::vector<uint8_t> DataOf(const BiffRecord& record)
{
    return std::vector<uint8_t>(record.GetData(), record.GetData() + record.GetDataSize());
}

}  // namespace TestSupport
