/*
 * Works out the size of a container file from the stream's length by pure arithmetic, building
 * nothing.
 */
#include "Biff/WorkbookFileSize.h"

namespace Ledgerkite {

namespace {
const uint32_t SECTOR_ID_SIZE = 4;
const uint64_t NUM_HEADER_TABLE_SECTOR = 109;
}  // namespace

uint64_t WorkbookFileSize::GetFileSize(uint64_t nStreamSize, uint32_t nSectorSize)
{
    const uint64_t nIdsPerSector = nSectorSize / SECTOR_ID_SIZE;
    const uint64_t nNumDataSector = (nStreamSize + nSectorSize - 1) / nSectorSize;
    uint64_t nNumTableSector = 0;
    uint64_t nNumMasterSector = 0;
    // Table sectors take entries themselves: with 512-byte sectors, 128 data sectors fill one
    // table sector, whose own entry then needs a second.
    while (nNumTableSector * nIdsPerSector < nNumDataSector + nNumTableSector + nNumMasterSector) {
        ++nNumTableSector;
        // Table sector 110 brings the first master sector.
        if (nNumTableSector > NUM_HEADER_TABLE_SECTOR)
            nNumMasterSector =
                (nNumTableSector - NUM_HEADER_TABLE_SECTOR + nIdsPerSector - 2) / (nIdsPerSector - 1);
    }
    return uint64_t(nSectorSize) * (1 + nIdsPerSector * (nNumTableSector + 1));
}

}  // namespace Ledgerkite
