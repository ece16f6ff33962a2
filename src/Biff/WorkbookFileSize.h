#pragma once

#include <cstdint>

namespace Ledgerkite {

// What a saved workbook costs in its container: a compound file whose one
// stream "Workbook" holds every substream. A save checks the size before it
// builds the container, so a workbook too large is refused without a byte written.
class WorkbookFileSize {
public:
    // The largest file a compound file of 512-byte sectors can be.
    static constexpr uint64_t MAX_FILE_SIZE = uint64_t(1) << 31;

    // At least the bytes of the file holding a stream of nStreamSize bytes in
    // sectors of nSectorSize bytes, and at most one table block more: the
    // container writes every sector each allocation-table sector maps, and
    // the table maps the stream, itself, the master table beyond the header's
    // 109 entries, and one further block for the directory and the short-sector
    // tables.
    static uint64_t GetFileSize(uint64_t nStreamSize, uint32_t nSectorSize);
    static bool FitsFile(uint64_t nStreamSize, uint32_t nSectorSize)
    {
        return GetFileSize(nStreamSize, nSectorSize) <= MAX_FILE_SIZE;
    }
};

}  // namespace Ledgerkite
