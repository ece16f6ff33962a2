// Writes and reads back one stream of 1 MB, 16 MB and 128 MB in a compound
// file held in memory and prints the speed of each; the speeds should stay
// flat as the size grows. The 128 MB write is compared with plain memcpy; a
// 128 MB container is also saved and loaded. A destroyed container returns most of
// its sectors' memory to the system, so every figure includes faulting in fresh pages.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchmarkClock.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

const uint32_t CHUNK_SIZE = 8192;
const double MEGABYTE = 1024.0 * 1024.0;

struct StreamSpeed {
    double fWriteMegabytesPerSecond;
    double fReadMegabytesPerSecond;
};

StreamSpeed MeasureStream(uint32_t nSize, const std::vector<uint8_t>& chunk)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);

    const auto writeStart = std::chrono::steady_clock::now();
    for (uint32_t nWritten = 0; nWritten < nSize; nWritten += CHUNK_SIZE)
        pStream->Write(CHUNK_SIZE, chunk.data());
    const double fWriteSeconds = SecondsSince(writeStart);

    std::vector<uint8_t> readBack(CHUNK_SIZE);
    pStream->Seek(0);
    const auto readStart = std::chrono::steady_clock::now();
    for (uint32_t nRead = 0; nRead < nSize; nRead += CHUNK_SIZE)
        pStream->Read(CHUNK_SIZE, readBack.data());
    const double fReadSeconds = SecondsSince(readStart);
    // The last chunk read must be the one written, or the figures mean nothing.
    if (readBack != chunk)
        std::printf("read back differs\n");

    const double fMegabytes = nSize / MEGABYTE;
    return StreamSpeed{fMegabytes / fWriteSeconds, fMegabytes / fReadSeconds};
}

struct FileSpeed {
    double fSaveMegabytesPerSecond;
    double fLoadMegabytesPerSecond;
};

// Saves a container holding one stream of nSize bytes and loads it back.
FileSpeed MeasureSaveAndLoad(uint32_t nSize, const std::vector<uint8_t>& chunk)
{
    const std::string sPath =
        (std::filesystem::temp_directory_path() / "quillmarsh-storage-benchmark.cfb").string();
    double fSaveSeconds = 0.0;
    {
        CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                                  CompoundFile::SHORT_STREAM_CUTOFF);
        Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
        for (uint32_t nWritten = 0; nWritten < nSize; nWritten += CHUNK_SIZE)
            pStream->Write(CHUNK_SIZE, chunk.data());
        const auto saveStart = std::chrono::steady_clock::now();
        if (!compoundFile.Save(sPath.c_str()))
            std::printf("save failed\n");
        fSaveSeconds = SecondsSince(saveStart);
    }
    CompoundFile loaded(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                        CompoundFile::SHORT_STREAM_CUTOFF);
    const auto loadStart = std::chrono::steady_clock::now();
    if (!loaded.Load(sPath.c_str()) || loaded.GetStream("Workbook") == nullptr)
        std::printf("load failed\n");
    const double fLoadSeconds = SecondsSince(loadStart);
    std::remove(sPath.c_str());
    const double fMegabytes = nSize / MEGABYTE;
    return FileSpeed{fMegabytes / fSaveSeconds, fMegabytes / fLoadSeconds};
}

// Record-sized pieces, as the BIFF layer writes them: a 4-byte header, then 12 bytes.
double MeasureSmallWrites(uint32_t nSize)
{
    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
    const uint8_t aRecord[16] = {0x03, 0x02, 0x0C, 0x00};
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t nWritten = 0; nWritten < nSize; nWritten += sizeof(aRecord)) {
        pStream->Write(4, aRecord);
        pStream->Write(12, aRecord + 4);
    }
    return (nSize / MEGABYTE) / SecondsSince(start);
}

// Copies nSize bytes in chunks into memory that is already touched.
double MeasureMemcpy(uint32_t nSize)
{
    std::vector<uint8_t> source(nSize, 0x5A);
    std::vector<uint8_t> destination(nSize, 0);
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t nCopied = 0; nCopied < nSize; nCopied += CHUNK_SIZE)
        std::memcpy(destination.data() + nCopied, source.data() + nCopied, CHUNK_SIZE);
    const double fSeconds = SecondsSince(start);
    return destination[nSize / 2] == 0x5A ? (nSize / MEGABYTE) / fSeconds : 0.0;
}

// The same into a new buffer whose pages the copy faults in, as a growing
// stream's new sectors are.
double MeasureFreshMemcpy(uint32_t nSize)
{
    std::vector<uint8_t> source(nSize, 0x5A);
    const auto start = std::chrono::steady_clock::now();
    uint8_t* pDestination = static_cast<uint8_t*>(std::malloc(nSize));
    for (uint32_t nCopied = 0; nCopied < nSize; nCopied += CHUNK_SIZE)
        std::memcpy(pDestination + nCopied, source.data() + nCopied, CHUNK_SIZE);
    const double fSeconds = SecondsSince(start);
    const bool bCopied = pDestination[nSize / 2] == 0x5A;
    std::free(pDestination);
    return bCopied ? (nSize / MEGABYTE) / fSeconds : 0.0;
}

}  // namespace

int main()
{
    std::vector<uint8_t> chunk(CHUNK_SIZE);
    for (uint32_t i = 0; i < CHUNK_SIZE; ++i)
        chunk[i] = uint8_t(i * 7 + 3);

    double fLargestWrite = 0.0;
    for (uint32_t nMegabytes : {1u, 16u, 128u}) {
        const StreamSpeed speed = MeasureStream(nMegabytes * 1024 * 1024, chunk);
        std::printf("stream %4u MB: write %8.1f MB/s, read %8.1f MB/s\n", nMegabytes,
                    speed.fWriteMegabytesPerSecond, speed.fReadMegabytesPerSecond);
        fLargestWrite = speed.fWriteMegabytesPerSecond;
    }
    const FileSpeed fileSpeed = MeasureSaveAndLoad(128u * 1024 * 1024, chunk);
    std::printf("file   128 MB: save  %8.1f MB/s, load %8.1f MB/s\n", fileSpeed.fSaveMegabytesPerSecond,
                fileSpeed.fLoadMegabytesPerSecond);
    std::printf("stream   16 MB in 4 + 12-byte writes: %8.1f MB/s\n", MeasureSmallWrites(16u * 1024 * 1024));
    const double fMemcpy = MeasureMemcpy(128u * 1024 * 1024);
    const double fFreshMemcpy = MeasureFreshMemcpy(128u * 1024 * 1024);
    std::printf("memcpy  128 MB: %8.1f MB/s (into fresh memory %8.1f MB/s)\n", fMemcpy, fFreshMemcpy);
    std::printf("128 MB write / memcpy: %.3f (against fresh memory %.3f)\n", fLargestWrite / fMemcpy,
                fLargestWrite / fFreshMemcpy);
    return 0;
}
