/*
 * Keeps a compound file as plain bytes and finds its sectors, SAT entries and directory entries
 * from the header fields, so that tests can change single values. Positions are worked out from
 * the current bytes on each call: a changed sector shift, SAT sector list or directory start also
 * changes where later calls read and write. The look-ups do not check the structures they follow
 * and expect those to be still sound.
 */
#include "CompoundFileImage.h"

#include <stdexcept>

#include "TestSupport.h"
#include "model/ByteView.h"
#include "model/MutableByteView.h"
#include "storage/CompoundFile.h"

namespace StorageTest {

// A linear congruential generator on wrapping 32-bit arithmetic. The byte is taken from bits 16 to
// 23 because the lowest bits of such a generator repeat after very few steps.
std::vector<uint8_t> Pattern(size_t nSize, uint32_t nSeed)
{
    std::vector<uint8_t> bytes(nSize);
    uint32_t nState = nSeed * 2654435761u + 1;
    for (size_t i = 0; i < nSize; ++i) {
        nState = nState * 1103515245u + 12345u;
        bytes[i] = uint8_t(nState >> 16);
    }
    return bytes;
}

// Goes through a real file, so the bytes are just what Save writes. A failed save throws, so a
// test does not go on with an empty image.
CompoundFileImage CompoundFileImage::FromContainer(Ledgerkite::CompoundFile& compoundFile,
                                                   const std::string& sName)
{
    const std::string sPath = TestSupport::TemporaryPath(sName + ".source");
    if (!compoundFile.Save(sPath.c_str()))
        throw std::runtime_error("cannot save " + sPath);
    return CompoundFileImage(TestSupport::ReadFile(sPath));
}

// The header stores the size as a power of two: 9 gives 512 and 12 gives 4096.
uint32_t CompoundFileImage::GetSectorSize() const
{
    return uint32_t(1) << Ledgerkite::ByteView(m_bytes.data(), m_bytes.size()).GetUint16(30);
}

// With 512-byte sectors, sector 20 starts at 21 * 512 = 10752. nSectorId must not be negative, so
// end marks have to be sorted out before the call.
size_t CompoundFileImage::GetSectorOffset(int32_t nSectorId) const
{
    return (size_t(nSectorId) + 1) * GetSectorSize();
}

// Takes the SAT sector from the list at header offset 76. With 128 entries to a sector, entry 300
// is number 44 in the third SAT sector listed. MSAT sectors are not followed, so nSectorId must
// stay below 109 * 128 = 13952 for 512-byte sectors.
int32_t CompoundFileImage::GetSatEntry(int32_t nSectorId) const
{
    const uint32_t nPerSector = GetSectorSize() / 4;
    const int32_t nSatSector = int32_t(GetUint32(76 + 4 * (size_t(nSectorId) / nPerSector)));
    return int32_t(GetUint32(GetSectorOffset(nSatSector) + 4 * (size_t(nSectorId) % nPerSector)));
}

void CompoundFileImage::SetSatEntry(int32_t nSectorId, int32_t nValue)
{
    const uint32_t nPerSector = GetSectorSize() / 4;
    const int32_t nSatSector = int32_t(GetUint32(76 + 4 * (size_t(nSectorId) / nPerSector)));
    SetUint32(GetSectorOffset(nSatSector) + 4 * (size_t(nSectorId) % nPerSector), uint32_t(nValue));
}

// Starts at the first directory sector (header offset 48) and takes one SAT step for each full
// sector of entries. With four to a sector, entry 5 is one step on and 128 bytes in.
size_t CompoundFileImage::GetEntryOffset(int nEntry) const
{
    const int nPerSector = int(GetSectorSize() / 128);
    int32_t nSectorId = int32_t(GetUint32(48));
    for (int i = 0; i < nEntry / nPerSector; ++i)
        nSectorId = GetSatEntry(nSectorId);
    return GetSectorOffset(nSectorId) + 128 * size_t(nEntry % nPerSector);
}

// The view is made anew for each access, because a resize through Bytes() can move the buffer.
uint32_t CompoundFileImage::GetUint32(size_t nOffset) const
{
    return Ledgerkite::ByteView(m_bytes.data(), m_bytes.size()).GetUint32(nOffset);
}

void CompoundFileImage::SetUint32(size_t nOffset, uint32_t nValue)
{
    Ledgerkite::MutableByteView(m_bytes.data(), m_bytes.size()).SetUint32(nOffset, nValue);
}

void CompoundFileImage::SetUint16(size_t nOffset, uint16_t nValue)
{
    Ledgerkite::MutableByteView(m_bytes.data(), m_bytes.size()).SetUint16(nOffset, nValue);
}

void CompoundFileImage::SetUint8(size_t nOffset, uint8_t nValue)
{
    Ledgerkite::MutableByteView(m_bytes.data(), m_bytes.size()).SetUint8(nOffset, nValue);
}

std::string CompoundFileImage::Write(const std::string& sName) const
{
    const std::string sPath = TestSupport::TemporaryPath(sName);
    TestSupport::WriteFile(sPath, m_bytes);
    return sPath;
}

}  // namespace StorageTest
