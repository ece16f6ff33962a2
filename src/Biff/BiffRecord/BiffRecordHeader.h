#pragma once

#include <cstdint>

namespace Ledgerkite {

class Stream;

// Type and size of one logical record. On disk each physical record carries a
// 16-bit size; in memory the size covers every continuation and is 32 bits wide.
struct BiffRecordHeader {
    uint16_t nType;
    uint32_t nSize;

    static constexpr uint32_t SIZE_ON_DISK = 4;

    // Reads a 4-byte record header at the stream's position. Fewer than four
    // bytes left before the end of the stream fail a check; past it the
    // header is all zeros and the stream has not moved.
    static BiffRecordHeader Read(Stream* pStream);
};

// Bytes between the stream's position and its end; 0 when the position lies
// at or past the end (a stream is readable into the slack of its last sector).
uint32_t GetStreamBytesLeft(Stream* pStream);

}  // namespace Ledgerkite
