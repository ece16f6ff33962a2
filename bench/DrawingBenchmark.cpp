// Writes a drawing group holding 100 pictures of 500 KB into a workbook
// stream and reads it back, printing the throughput of each direction in
// MB of picture bytes per second.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchmarkClock.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/MsoDrawingGroupRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBStoreContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtDggContainerRecord.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtFBSERecord.h"
#include "model/Picture.h"
#include "model/WorkbookGlobals.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

// Also the number of records the store must hold after the read; the last one is fetched as index
// 99.
const uint32_t PICTURE_COUNT = 100;
const uint32_t PICTURE_SIZE = 500 * 1024;

}  // namespace

int main()
{
    // These buffers stay alive to the end of main, because the last one is compared with what was
    // read back.
    std::vector<std::vector<uint8_t>> pictures(PICTURE_COUNT, std::vector<uint8_t>(PICTURE_SIZE));
    // The i * 31 term gives each of the 100 pictures different bytes, and j >> 9 shifts the
    // pattern by one every 512 bytes. Picture 1 starts with 31, and its byte 512 is 31 + 3584 + 1,
    // which truncates to 32.
    for (uint32_t i = 0; i < PICTURE_COUNT; ++i)
        for (uint32_t j = 0; j < PICTURE_SIZE; ++j)
            pictures[i][j] = static_cast<uint8_t>(i * 31 + j * 7 + (j >> 9));

    WorkbookGlobals globals;
    for (const std::vector<uint8_t>& picture : pictures)
        globals.AddPicture(Picture::FORMAT_PNG, picture.data(), PICTURE_SIZE);

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);

    const auto writeStart = std::chrono::steady_clock::now();
    {
        // The inner scope destroys the record before the clock is read, so the write figure covers
        // building, writing and freeing it.
        MsoDrawingGroupRecord record(&globals);
        record.Write(pStream);
    }
    const double fWriteSeconds = SecondsSince(writeStart);

    // Writing leaves the position behind the record, so the stream is rewound first, outside the
    // timed part.
    pStream->Seek(0);
    const auto readStart = std::chrono::steady_clock::now();
    // The header is read while the arguments are evaluated, so the constructor finds the stream
    // just behind it. This record outlives the timing because the check below looks inside it.
    MsoDrawingGroupRecord record(BiffRecordHeader::Read(pStream), pStream);
    const double fReadSeconds = SecondsSince(readStart);

    // The last picture must come back unchanged, or the figures mean nothing.
    auto pStore = static_cast<OfficeArtBStoreContainerRecord*>(
        record.GetOfficeArtDggContainerRecord()->FindOfficeArtRecord(
            OfficeArtRecord::TYPE_OFFICE_ART_B_STORE_CONTAINER));
    auto pLast = static_cast<OfficeArtFBSERecord*>(pStore->GetOfficeArtRecord(PICTURE_COUNT - 1));
    // The order matters: the size is compared before memcmp, which reads PICTURE_SIZE bytes from
    // both sides.
    if (pStore->GetNumOfficeArtRecord() != PICTURE_COUNT ||
        pLast->GetBlipRecord()->GetImageDataSize() != PICTURE_SIZE ||
        std::memcmp(pLast->GetBlipRecord()->GetImageData(), pictures.back().data(), PICTURE_SIZE) != 0) {
        std::fprintf(stderr, "the drawing group did not read back\n");
        return 1;
    }

    // 100 * 512000 bytes / 1048576 gives 48.8 MB. Both rates use this figure and not the stream's
    // size, which also counts the record's own overhead.
    const double fMegabytes = static_cast<double>(PICTURE_COUNT) * PICTURE_SIZE / (1024.0 * 1024.0);
    std::printf("drawing group of %u pictures of %u KB (%.1f MB, %u bytes in the stream)\n", PICTURE_COUNT,
                PICTURE_SIZE / 1024, fMegabytes, pStream->GetSize());
    std::printf("write: %.1f MB/s\n", fMegabytes / fWriteSeconds);
    std::printf("read:  %.1f MB/s\n", fMegabytes / fReadSeconds);
    return 0;
}
