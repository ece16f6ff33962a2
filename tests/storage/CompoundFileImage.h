#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ledgerkite {
class CompoundFile;
}

namespace StorageTest {

// Bytes that differ from run to run only by the seed.
std::vector<uint8_t> Pattern(size_t nSize, uint32_t nSeed);

// The bytes of a compound file held in memory, with the few look-ups tests
// need to damage or rearrange one on purpose.
class CompoundFileImage {
public:
    explicit CompoundFileImage(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) { }
    // Saves the container to a temporary file and takes its bytes.
    static CompoundFileImage FromContainer(Ledgerkite::CompoundFile& compoundFile, const std::string& sName);

    std::vector<uint8_t>& Bytes() { return m_bytes; }
    uint32_t GetSectorSize() const;
    // File offset of sector nSectorId (the header fills the first sector).
    size_t GetSectorOffset(int32_t nSectorId) const;
    int32_t GetSatEntry(int32_t nSectorId) const;
    void SetSatEntry(int32_t nSectorId, int32_t nValue);
    // File offset of directory entry nEntry, found through the SAT.
    size_t GetEntryOffset(int nEntry) const;

    uint32_t GetUint32(size_t nOffset) const;
    void SetUint32(size_t nOffset, uint32_t nValue);
    void SetUint16(size_t nOffset, uint16_t nValue);
    void SetUint8(size_t nOffset, uint8_t nValue);

    // Writes the bytes to a temporary file and returns its path.
    std::string Write(const std::string& sName) const;

private:
    std::vector<uint8_t> m_bytes;
};

// Directory entry field offsets.
enum EntryField : size_t {
    ENTRY_NAME_LENGTH = 64,
    ENTRY_TYPE = 66,
    ENTRY_COLOR = 67,
    ENTRY_LEFT = 68,
    ENTRY_RIGHT = 72,
    ENTRY_CHILD = 76,
    ENTRY_START = 116,
    ENTRY_SIZE = 120,
};

}  // namespace StorageTest
