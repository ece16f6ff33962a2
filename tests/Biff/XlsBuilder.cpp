/*
 * Appends records to one growing byte buffer and saves it as a stream of a compound file. The
 * chained methods all end in Bytes, so the order of the calls is the order in the stream. Nothing
 * here checks that order, so a test can leave out an EOF or add broken bytes. The free functions
 * build the pieces of a record, with the low byte of each integer first.
 */
#include "Biff/XlsBuilder.h"

#include <cstring>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/SheetRecord.h"
#include "Biff/RecordStream.h"
#include "TestSupport.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

namespace TestSupport {

using namespace Ledgerkite;

XlsBuilder& XlsBuilder::Record(uint16_t nType, const std::vector<uint8_t>& data)
{
    return Bytes(RecordBytes(nType, data));
}

XlsBuilder& XlsBuilder::Record(BiffRecord& record)
{
    return Bytes(RecordBytes(record));
}

XlsBuilder& XlsBuilder::Bof(uint16_t nBofType)
{
    BofRecord bof(nBofType);
    return Record(bof);
}

XlsBuilder& XlsBuilder::Eof()
{
    return Record(BiffRecord::TYPE_EOF, {});
}

XlsBuilder& XlsBuilder::Globals(const std::vector<std::string>& names, const std::vector<uint8_t>& extra)
{
    Bof(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS);
    for (const std::string& sName : names) {
        SheetRecord sheet(sName);
        Record(sheet);
    }
    // Goes in as it stands, so a readable substream needs whole records here, headers included, as
    // RecordBytes gives them.
    Bytes(extra);
    return Eof();
}

XlsBuilder& XlsBuilder::Bytes(const std::vector<uint8_t>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

std::string XlsBuilder::WriteFile(const std::string& sFileName, const char* szStreamName) const
{
    CompoundFile compoundFile(512, 64, 4096);
    Stream* pStream = compoundFile.CreateStream(szStreamName, Stream::TYPE_STREAM);
    // An empty builder still saves a file with the stream in it, just without data.
    if (!m_bytes.empty())
        pStream->Write(static_cast<uint32_t>(m_bytes.size()), m_bytes.data());
    const std::string sPath = TemporaryPath(sFileName);
    // A failed save gives an empty path, which the caller has to check.
    if (!compoundFile.Save(sPath.c_str()))
        return std::string();
    return sPath;
}

std::vector<uint8_t> RecordBytes(uint16_t nType, const std::vector<uint8_t>& data)
{
    // The length counts only the data, not this 4-byte header: type 0x000A without data gives 0A
    // 00 00 00. The field has 16 bits and the data is not split into continuations.
    std::vector<uint8_t> bytes =
        Concat({Uint16Bytes(nType), Uint16Bytes(static_cast<uint16_t>(data.size()))});
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<uint8_t> RecordBytes(BiffRecord& record)
{
    return WrittenBytes(record);
}

std::vector<uint8_t> CellData(uint16_t nRow, uint16_t nColumn, uint16_t nXfIndex,
                              const std::vector<uint8_t>& rest)
{
    return Concat({Uint16Bytes(nRow), Uint16Bytes(nColumn), Uint16Bytes(nXfIndex), rest});
}

std::vector<uint8_t> CompressedString(const std::string& sText)
{
    // "ab" gives 02 00 00 61 62: the count, the flag byte 0 for 8-bit characters, then the text.
    // The count is in bytes, so a UTF-8 character of two bytes counts as two.
    std::vector<uint8_t> bytes = Concat({Uint16Bytes(static_cast<uint16_t>(sText.size())), {0x00}});
    bytes.insert(bytes.end(), sText.begin(), sText.end());
    return bytes;
}

std::vector<uint8_t> Uint16Bytes(uint16_t nValue)
{
    return {static_cast<uint8_t>(nValue), static_cast<uint8_t>(nValue >> 8)};
}

std::vector<uint8_t> Uint32Bytes(uint32_t nValue)
{
    // Low half first: 0x12345678 gives 78 56 34 12.
    return Concat(
        {Uint16Bytes(static_cast<uint16_t>(nValue)), Uint16Bytes(static_cast<uint16_t>(nValue >> 16))});
}

std::vector<uint8_t> DoubleBytes(double fValue)
{
    std::vector<uint8_t> bytes(sizeof(fValue));
    // Copies the value as it lies in memory, so the byte order is the machine's: on a
    // little-endian one 2.5 gives 00 00 00 00 00 00 04 40.
    std::memcpy(bytes.data(), &fValue, sizeof(fValue));
    return bytes;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

}  // namespace TestSupport
