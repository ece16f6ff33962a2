/*
 * Builds an index into the shared string table: strings are grouped into equal buckets, and each
 * entry locates the first string of its bucket. The SST record must already know its strings'
 * offsets.
 */
#include "Biff/BiffRecord/ExtSstRecord.h"

#include <algorithm>

#include "Biff/BiffRecord/SstRecord.h"
#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const uint32_t DSST_SIZE = 2;
const uint32_t ISSTINF_SIZE = 8;  // ib, cbOffset, reserved
const uint32_t MIN_STRINGS_PER_BUCKET = 8;
const uint32_t MAX_STRINGS_PER_BUCKET = 0xFFFF;
const uint32_t STRINGS_PER_BUCKET_DIVISOR = 128;

}  // namespace

ExtSstRecord::ExtSstRecord(uint32_t nSstStreamPosition, const SstRecord* pSstRecord)
    : BiffRecord(TYPE_EXT_SST, DSST_SIZE)
{
    // Without a string table the record keeps just its two-byte bucket size field.
    if (!LK_CHECK(pSstRecord))
        return;
    const uint32_t nStringCount = pSstRecord->GetNumString();
    const uint32_t nStringsPerBucket = GetStringsPerBucket(nStringCount);
    // Rounds up so a partly filled last bucket gets an entry; the 64-bit sum cannot wrap. 2000
    // strings at 16 each give 125 buckets, no strings give 0.
    const uint32_t nBucketCount =
        static_cast<uint32_t>((uint64_t(nStringCount) + nStringsPerBucket - 1) / nStringsPerBucket);
    ResizeData(DSST_SIZE + ISSTINF_SIZE * nBucketCount);

    // Taken after the resize so that the view covers the entries.
    const MutableByteView data = GetMutableDataView();
    data.SetUint16(0, static_cast<uint16_t>(nStringsPerBucket));
    for (uint32_t nBucket = 0; nBucket < nBucketCount; ++nBucket) {
        const int nFirstString = static_cast<int>(nBucket * nStringsPerBucket);
        const uint32_t nEntry = DSST_SIZE + ISSTINF_SIZE * nBucket;
        data.SetUint32(nEntry, nSstStreamPosition + pSstRecord->GetStringStreamOffset(nFirstString));
        data.SetUint16(nEntry + 4, pSstRecord->GetStringRecordOffset(nFirstString));
    }
}

ExtSstRecord::ExtSstRecord(const BiffRecordHeader& header, Stream* pStream) : BiffRecord(header, pStream)
{
    LK_ASSERT(m_header.nType == BiffRecord::TYPE_EXT_SST);
}

uint16_t ExtSstRecord::GetStringsPerBucket(uint32_t nStringCount)
{
    // Keeps the bucket count at 128 or less until the upper limit applies, which also makes the
    // 16-bit cast lossless.
    const uint32_t nStringsPerBucket = nStringCount / STRINGS_PER_BUCKET_DIVISOR + 1;
    return static_cast<uint16_t>(
        std::clamp(nStringsPerBucket, MIN_STRINGS_PER_BUCKET, MAX_STRINGS_PER_BUCKET));
}

}  // namespace Ledgerkite
