#pragma once

#include <cstdint>

#include "Biff/BiffRecord/BiffRecord.h"

namespace Ledgerkite {

class SstRecord;

// EXTSST: where the first string of every bucket of the shared-string table
// lies in the stream, so a reader can find a string without decoding those
// before it.
class ExtSstRecord : public BiffRecord {
public:
    // Indexes the strings of pSstRecord, whose SST record begins at
    // nSstStreamPosition in the stream "Workbook".
    ExtSstRecord(uint32_t nSstStreamPosition, const SstRecord* pSstRecord);
    ExtSstRecord(const BiffRecordHeader& header, Stream* pStream);

    // dsst, the strings per bucket: 8, or as many as keep the index at 128
    // buckets or fewer, so it always fits one record.
    static uint16_t GetStringsPerBucket(uint32_t nStringCount);
};

}  // namespace Ledgerkite
