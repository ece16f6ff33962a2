#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

// SST: the workbook's shared-string table. Text cells refer to a string by its
// index; the table is stored once, split over CONTINUE records as its size
// needs (see SstLayout) and decoded on load (see SstStringReader).
class SstRecord : public BiffRecord {
public:
    // The layout that SstLayout writes and SstStringReader reads.
    static constexpr uint32_t COUNTS_SIZE = 8;         // cstTotal, cstUnique
    static constexpr uint32_t STRING_HEADER_SIZE = 3;  // cch, flags
    static constexpr uint8_t GRBIT_HIGH_BYTE = 0x01;   // in a piece's grbit byte: 16-bit characters

    // Lays the UTF-8 strings out in order, so string i has SST index i. Text
    // that is not valid UTF-8 throws UTF8-CPP's exception; a string of more
    // than 65535 UTF-16 code units fails a check.
    explicit SstRecord(std::vector<std::string> stringVector);
    SstRecord(const BiffRecordHeader& header, Stream* pStream);

    // The number of strings the record holds: laid out, or actually decoded
    // (which damaged data can make fewer than its stored count).
    uint32_t GetNumString() const;
    // UTF-8 text of string nIndex, valid while the record lives.
    const char* GetString(int nIndex) const;
    // Where string nIndex's cch field lies, from the start of the header of the
    // record (SST or CONTINUE) holding it, and from the start of the SST
    // record's header; only a record built for writing knows them.
    uint16_t GetStringRecordOffset(int nIndex) const;
    uint32_t GetStringStreamOffset(int nIndex) const;

private:
    bool IsStringIndex(int nIndex) const;
    bool IsLaidOutStringIndex(int nIndex) const;

    std::vector<std::string> m_stringVector;
    std::vector<uint16_t> m_nRecordOffsetVector;
    std::vector<uint32_t> m_nStreamOffsetVector;
};

}  // namespace Ledgerkite
