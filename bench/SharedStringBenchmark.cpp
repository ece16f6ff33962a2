// Writes a shared-string table of 200 000 distinct strings into a stream and
// reads it back, printing the throughput of each direction in MB/s of SST data.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchmarkClock.h"
#include "Biff/BiffRecord/BiffRecordHeader.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

const int STRING_COUNT = 200000;
// The fastest round counts, which keeps disturbances from other processes out of the figures.
const int ROUNDS = 5;

// The index is part of every text, so no two strings are equal.
std::vector<std::string> MakeStrings()
{
    std::vector<std::string> strings;
    strings.reserve(STRING_COUNT);
    for (int i = 0; i < STRING_COUNT; ++i) {
        // Mixed lengths and a share of non-ASCII text, as real tables have.
        std::string sText = "Row " + std::to_string(i) + " of the ledger";
        // Every third string gets the UTF-8 bytes of "März €". The euro sign lies outside Latin-1,
        // so such a string does not fit one byte per character.
        if (i % 3 == 0)
            sText += ": M\xC3\xA4rz \xE2\x82\xAC";
        // Every tenth string grows by 200 characters; index 30 gets both additions.
        if (i % 10 == 0)
            sText += std::string(200, 'x');
        strings.push_back(sText);
    }
    return strings;
}

}  // namespace

int main()
{
    const std::vector<std::string> strings = MakeStrings();
    // Starts far above any real duration, so the first round always replaces it.
    double fBestWrite = 1e9;
    double fBestRead = 1e9;
    uint32_t nSstBytes = 0;
    for (int nRound = 0; nRound < ROUNDS; ++nRound) {
        // A new container per round, so each write starts from an empty stream.
        CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                                  CompoundFile::SHORT_STREAM_CUTOFF);
        Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);

        auto start = std::chrono::steady_clock::now();
        {
            // The scope ends before the clock is read, so destroying the record counts as write
            // time; its size has to be taken inside.
            SstRecord record(strings);
            record.Write(pStream);
            nSstBytes = record.GetTotalSize();
        }
        fBestWrite = std::min(fBestWrite, SecondsSince(start));

        pStream->Seek(0);
        start = std::chrono::steady_clock::now();
        // The header comes first in the stream and must be consumed before the record's
        // constructor reads on.
        const BiffRecordHeader header = BiffRecordHeader::Read(pStream);
        const SstRecord record(header, pStream);
        fBestRead = std::min(fBestRead, SecondsSince(start));
        // A wrong count ends the run before any rate is printed.
        if (record.GetNumString() != strings.size()) {
            std::fprintf(stderr, "read back %u strings of %zu\n", record.GetNumString(), strings.size());
            return 1;
        }
    }
    // A megabyte is 1,000,000 bytes here, not 1024 * 1024.
    const double fMegabytes = nSstBytes / 1e6;
    std::printf("SST of %d strings, %.1f MB with CONTINUE records (best of %d)\n", STRING_COUNT, fMegabytes,
                ROUNDS);
    std::printf("  write: %.1f MB/s\n", fMegabytes / fBestWrite);
    std::printf("  read:  %.1f MB/s\n", fMegabytes / fBestRead);
    return 0;
}
