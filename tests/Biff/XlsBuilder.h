#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Ledgerkite {
class BiffRecord;
class Workbook;
}  // namespace Ledgerkite

namespace TestSupport {

// The bytes of a stream "Workbook" laid down record by record, for files
// built on purpose: whole, damaged or hostile.
class XlsBuilder {
public:
    // One physical record of that type and data.
    XlsBuilder& Record(uint16_t nType, const std::vector<uint8_t>& data);
    // The record as its Write puts it out, continuations included.
    XlsBuilder& Record(Ledgerkite::BiffRecord& record);
    XlsBuilder& Bof(uint16_t nBofType);
    XlsBuilder& Eof();
    // A globals substream: BOF, one BOUNDSHEET per name, the extra records, EOF.
    XlsBuilder& Globals(const std::vector<std::string>& names, const std::vector<uint8_t>& extra = {});
    // Raw bytes, such as padding.
    XlsBuilder& Bytes(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    // A compound file holding the bytes as a stream of that name, in a temporary file.
    std::string WriteFile(const std::string& sFileName, const char* szStreamName = "Workbook") const;

private:
    std::vector<uint8_t> m_bytes;
};

// The bytes one record takes on disk.
std::vector<uint8_t> RecordBytes(uint16_t nType, const std::vector<uint8_t>& data);
std::vector<uint8_t> RecordBytes(Ledgerkite::BiffRecord& record);
inline std::vector<uint8_t> RecordBytes(Ledgerkite::BiffRecord&& record)
{
    return RecordBytes(record);
}
// The data of a cell record: row, column, XF index, then the rest.
std::vector<uint8_t> CellData(uint16_t nRow, uint16_t nColumn, uint16_t nXfIndex,
                              const std::vector<uint8_t>& rest = {});
// An XLUnicodeString of 8-bit characters.
std::vector<uint8_t> CompressedString(const std::string& sText);
std::vector<uint8_t> Uint16Bytes(uint16_t nValue);
std::vector<uint8_t> Uint32Bytes(uint32_t nValue);
std::vector<uint8_t> DoubleBytes(double fValue);
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts);

}  // namespace TestSupport
