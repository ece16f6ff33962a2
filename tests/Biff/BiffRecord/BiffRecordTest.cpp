#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/RecordStream.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using TestSupport::DataOf;
using TestSupport::FailsCheck;
using TestSupport::Hex;
using TestSupport::RecordStream;
using TestSupport::WrittenBytes;

namespace {

// A record of nSize bytes whose byte i is (i * 7) & 0xFF, so misplaced chunks show.
std::unique_ptr<BiffRecord> PatternRecord(uint16_t nType, uint32_t nSize,
                                          std::vector<uint32_t> continueOffsets)
{
    struct OffsetSettingRecord : BiffRecord {
        OffsetSettingRecord(uint16_t nType, uint32_t nSize, std::vector<uint32_t> offsets)
            : BiffRecord(nType, nSize)
        {
            SetContinueOffsetVector(std::move(offsets));
        }
    };
    auto pRecord = std::make_unique<OffsetSettingRecord>(nType, nSize, continueOffsets);
    for (uint32_t i = 0; i < nSize; ++i)
        pRecord->GetData()[i] = static_cast<uint8_t>(i * 7);
    return pRecord;
}

struct PhysicalRecord {
    uint16_t nType;
    uint16_t nSize;
    bool operator==(const PhysicalRecord& other) const
    {
        return nType == other.nType && nSize == other.nSize;
    }
};

// Splits written bytes into physical records and concatenates their data.
std::vector<PhysicalRecord> ParsePhysicalRecords(const std::vector<uint8_t>& bytes,
                                                 std::vector<uint8_t>* pData)
{
    std::vector<PhysicalRecord> records;
    const ByteView view(bytes.data(), bytes.size());
    for (size_t nOffset = 0; nOffset < bytes.size();) {
        const PhysicalRecord record{view.GetUint16(nOffset), view.GetUint16(nOffset + 2)};
        const ByteView data = view.GetSubView(nOffset + 4, record.nSize);
        pData->insert(pData->end(), data.GetData(), data.GetData() + data.GetSize());
        records.push_back(record);
        nOffset += 4 + record.nSize;
    }
    return records;
}

// Bytes of one physical record of that type holding nSize bytes of value nFill.
std::vector<uint8_t> Physical(uint16_t nType, uint16_t nSize, uint8_t nFill)
{
    // Both fields are little-endian: type 0x1234 with size 5 gives 34 12 05 00.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(nType), static_cast<uint8_t>(nType >> 8),
                               static_cast<uint8_t>(nSize), static_cast<uint8_t>(nSize >> 8)};
    bytes.insert(bytes.end(), nSize, nFill);
    return bytes;
}

std::vector<uint8_t> Concatenate(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// Neither a continuation nor a drawing group, so this type shows how ordinary records behave.
const uint16_t TYPE_OTHER = 0x1234;

}  // namespace

TEST(BiffRecord, WritesSmallRecordsAsOnePhysicalRecord)
{
    BiffRecord eof(BiffRecord::TYPE_EOF, 0);
    EXPECT_EQ(WrittenBytes(eof), Hex("0A 00 00 00"));
    EXPECT_EQ(eof.GetTotalSize(), 4u);

    BofRecord bof(BofRecord::BOF_TYPE_WORKSHEET);
    // The first four bytes are the header, type 0x0809 and size 16. The BOF type is the second
    // 16-bit field of the data, 10 00.
    EXPECT_EQ(WrittenBytes(bof), Hex("09 08 10 00 00 06 10 00 66 32 CD 07 C9 80 01 00 06 06 00 00"));
    EXPECT_EQ(bof.GetBofType(), 0x10);
}

TEST(BiffRecord, SplitsLongRecordsAtTheirContinueOffsets)
{
    struct Case {
        uint16_t nType;
        uint32_t nSize;
        std::vector<uint32_t> continueOffsets;
        std::vector<PhysicalRecord> expected;
    } cases[] = {
        {TYPE_OTHER, 8224, {}, {{TYPE_OTHER, 8224}}},
        {TYPE_OTHER, 10000, {8224}, {{TYPE_OTHER, 8224}, {BiffRecord::TYPE_CONTINUE, 1776}}},
        {TYPE_OTHER, 16448, {8224}, {{TYPE_OTHER, 8224}, {BiffRecord::TYPE_CONTINUE, 8224}}},
        {TYPE_OTHER, 300, {100, 250}, {{TYPE_OTHER, 100}, {0x3C, 150}, {0x3C, 50}}},
        {BiffRecord::TYPE_MSO_DRAWING_GROUP,
         20000,
         {8224, 16448},
         {{0xEB, 8224}, {0xEB, 8224}, {BiffRecord::TYPE_CONTINUE, 3552}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BiffRecord> pRecord = PatternRecord(c.nType, c.nSize, c.continueOffsets);
        const std::vector<uint8_t> bytes = WrittenBytes(*pRecord);
        std::vector<uint8_t> data;
        EXPECT_EQ(ParsePhysicalRecords(bytes, &data), c.expected) << c.nSize;
        EXPECT_EQ(data, DataOf(*pRecord)) << c.nSize;
        EXPECT_EQ(pRecord->GetTotalSize(), bytes.size()) << c.nSize;
    }
    EXPECT_EQ(PatternRecord(TYPE_OTHER, 10000, {8224})->GetTotalSize(), 10008u);
}

TEST(BiffRecord, RefusesChunksOverTheLimit)
{
    struct Case {
        uint32_t nSize;
        std::vector<uint32_t> continueOffsets;
        const char* szCheck;
        size_t nBytesWrittenFirst;
    } cases[] = {
        {8225, {}, "m_header.nSize <= MAX_DATA_SIZE", 0},
        {9000, {8225}, "m_nContinueOffsetVector[nIndex] <= MAX_DATA_SIZE", 0},
        {20000,
         {100, 8325},
         "m_nContinueOffsetVector[nIndex] - m_nContinueOffsetVector[nIndex-1] <= MAX_DATA_SIZE",
         104},
        {20000, {100, 200}, "nSize - nOffset <= MAX_DATA_SIZE", 104 + 104},
        {1000,
         {600, 500},
         "m_nContinueOffsetVector[nIndex] - m_nContinueOffsetVector[nIndex-1] <= MAX_DATA_SIZE",
         604},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BiffRecord> pRecord = PatternRecord(TYPE_OTHER, c.nSize, c.continueOffsets);
        RecordStream stream;
        EXPECT_TRUE(FailsCheck([&] { pRecord->Write(stream.Get()); }, c.szCheck)) << c.szCheck;
        EXPECT_EQ(stream.Get()->GetSize(), c.nBytesWrittenFirst) << c.szCheck;
    }
}

TEST(BiffRecord, MergesContinuationsWhenReading)
{
    const std::vector<uint8_t> bytes =
        Concatenate({Physical(TYPE_OTHER, 5, 0x11), Physical(0x3C, 10, 0x22), Physical(0x3C, 20, 0x33),
                     Physical(BiffRecord::TYPE_EOF, 0, 0)});
    RecordStream stream(bytes);
    std::unique_ptr<BiffRecord> pRecord = stream.ReadRecord<BiffRecord>();
    EXPECT_EQ(pRecord->GetType(), TYPE_OTHER);
    EXPECT_EQ(pRecord->GetDataSize(), 35u);
    EXPECT_EQ(pRecord->GetContinueOffsetVector(), (std::vector<uint32_t>{5, 15}));
    EXPECT_EQ(pRecord->GetData()[4], 0x11);
    EXPECT_EQ(pRecord->GetData()[5], 0x22);
    EXPECT_EQ(pRecord->GetData()[34], 0x33);
    EXPECT_EQ(stream.Get()->GetOffset(), bytes.size() - 4);
    EXPECT_EQ(stream.ReadRecord<BiffRecord>()->GetType(), BiffRecord::TYPE_EOF);
}

TEST(BiffRecord, OnlyTheDrawingGroupAbsorbsItsOwnType)
{
    const uint16_t EB = BiffRecord::TYPE_MSO_DRAWING_GROUP;
    // Both the second drawing group and the CONTINUE are merged: 8 + 6 + 4 = 18 bytes, with cuts
    // at 8 and 14.
    RecordStream drawingGroup(Concatenate({Physical(EB, 8, 1), Physical(EB, 6, 2), Physical(0x3C, 4, 3)}));
    std::unique_ptr<BiffRecord> pRecord = drawingGroup.ReadRecord<BiffRecord>();
    EXPECT_EQ(pRecord->GetDataSize(), 18u);
    EXPECT_EQ(pRecord->GetContinueOffsetVector(), (std::vector<uint32_t>{8, 14}));

    // After a record of another type, the drawing group is no continuation and stays behind as the
    // next record.
    RecordStream other(Concatenate({Physical(TYPE_OTHER, 8, 1), Physical(EB, 6, 2)}));
    EXPECT_EQ(other.ReadRecord<BiffRecord>()->GetDataSize(), 8u);
    EXPECT_EQ(other.ReadRecord<BiffRecord>()->GetType(), EB);

    // A CONTINUE read on its own absorbs nothing.
    RecordStream loneContinue(Concatenate({Physical(0x3C, 3, 1), Physical(0x3C, 4, 2)}));
    EXPECT_EQ(loneContinue.ReadRecord<BiffRecord>()->GetDataSize(), 3u);
    EXPECT_EQ(loneContinue.ReadRecord<BiffRecord>()->GetDataSize(), 4u);
}

TEST(BiffRecord, ReadsLargeContinuationSizesUnsigned)
{
    RecordStream stream(
        Concatenate({Physical(TYPE_OTHER, 2, 1), Physical(0x3C, 0x8000, 2), Physical(0x3C, 0xFFFF, 3)}));
    std::unique_ptr<BiffRecord> pRecord = stream.ReadRecord<BiffRecord>();
    EXPECT_EQ(pRecord->GetDataSize(), 2u + 32768 + 65535);
    EXPECT_EQ(pRecord->GetData()[2 + 32768 + 65534], 3);
}

TEST(BiffRecord, StopsBeforeATrailOfLessThanAHeader)
{
    // The three trailing bytes begin like a CONTINUE header but cannot hold one, so the offset
    // stays at 6, after the 4-byte header and 2 data bytes.
    RecordStream stream(Concatenate({Physical(TYPE_OTHER, 2, 1), Hex("3C 00 00")}));
    EXPECT_EQ(stream.ReadRecord<BiffRecord>()->GetDataSize(), 2u);
    EXPECT_EQ(stream.Get()->GetOffset(), 6u);
}

TEST(BiffRecord, RoundTripsTypeDataAndContinueOffsets)
{
    for (uint16_t nType : {TYPE_OTHER, BiffRecord::TYPE_MSO_DRAWING_GROUP}) {
        // The cuts lie below the limit on purpose: a writer that split at 8224 by itself would
        // lose the offsets 8000 and 16000.
        std::unique_ptr<BiffRecord> pWritten = PatternRecord(nType, 20000, {8000, 16000});
        RecordStream stream(WrittenBytes(*pWritten));
        std::unique_ptr<BiffRecord> pRead = stream.ReadRecord<BiffRecord>();
        EXPECT_EQ(pRead->GetType(), nType);
        EXPECT_EQ(DataOf(*pRead), DataOf(*pWritten));
        EXPECT_EQ(pRead->GetContinueOffsetVector(), pWritten->GetContinueOffsetVector());
    }
}

TEST(BiffRecord, EmptyContinuationsAreWrittenBackAsRead)
{
    const uint16_t EB = BiffRecord::TYPE_MSO_DRAWING_GROUP;
    const std::vector<uint8_t> streams[] = {
        Concatenate({Physical(TYPE_OTHER, 2, 1), Physical(0x3C, 3, 2), Physical(0x3C, 0, 0)}),
        Concatenate(
            {Physical(TYPE_OTHER, 2, 1), Physical(0x3C, 0, 0), Physical(0x3C, 0, 0), Physical(0x3C, 3, 2)}),
        Concatenate({Physical(TYPE_OTHER, 0, 0), Physical(0x3C, 0, 0)}),
        Concatenate({Physical(EB, 4, 1), Physical(EB, 0, 0), Physical(0x3C, 5, 2), Physical(0x3C, 0, 0)}),
    };
    for (const std::vector<uint8_t>& bytes : streams) {
        RecordStream stream(bytes);
        std::unique_ptr<BiffRecord> pRecord = stream.ReadRecord<BiffRecord>();
        EXPECT_EQ(pRecord->GetTotalSize(), bytes.size()) << bytes.size();
        EXPECT_EQ(WrittenBytes(*pRecord), bytes) << bytes.size();
    }
}

TEST(BiffRecord, RefusesRecordsReachingPastTheStream)
{
    const std::vector<uint8_t> damaged[] = {
        Hex("34 12"),                                                      // header cut short
        Hex("34 12 05 00 01 02 03"),                                       // data cut short
        Concatenate({Physical(TYPE_OTHER, 2, 1), Hex("3C 00 09 00 01")}),  // continuation cut short
        // The same behind data long enough for a block of its own, which the
        // refusal must free (the sanitizer build reports a leak otherwise).
        Concatenate({Physical(TYPE_OTHER, 100, 1), Hex("3C 00 09 00 01")}),
        Concatenate({Physical(TYPE_OTHER, 100, 1), Physical(0x3C, 9000, 2), Hex("3C 00 09 00 01")}),
        Hex("34 12 FF FF"),  // size field far past the end
    };
    for (const std::vector<uint8_t>& bytes : damaged) {
        RecordStream stream(bytes);
        EXPECT_THROW(stream.ReadRecord<BiffRecord>(), std::runtime_error) << bytes.size();
    }
    RecordStream bofTooShort(Physical(BiffRecord::TYPE_BOF, 2, 0));
    EXPECT_THROW(bofTooShort.ReadRecord<BofRecord>(), std::runtime_error);
    RecordStream notBof(Physical(TYPE_OTHER, 16, 0));
    EXPECT_TRUE(
        FailsCheck([&notBof] { notBof.ReadRecord<BofRecord>(); }, "m_header.nType == BiffRecord::TYPE_BOF"));
}

TEST(BiffRecord, AppendContinueTakesOnlyContinuationTypes)
{
    BiffRecord record(TYPE_OTHER, 3);
    BiffRecord continuation(BiffRecord::TYPE_CONTINUE, 4);
    continuation.GetData()[3] = 9;
    record.AppendContinue(&continuation);
    BiffRecord drawingGroup(BiffRecord::TYPE_MSO_DRAWING_GROUP, 2);
    record.AppendContinue(&drawingGroup);
    EXPECT_EQ(record.GetDataSize(), 9u);
    EXPECT_EQ(record.GetData()[6], 9);
    EXPECT_EQ(record.GetContinueOffsetVector(), (std::vector<uint32_t>{3, 7}));
    EXPECT_EQ(record.GetTotalSize(), 4u + 9 + 8);

    BiffRecord other(TYPE_OTHER, 1);
    EXPECT_THROW(record.AppendContinue(&other), std::runtime_error);
    EXPECT_EQ(record.GetDataSize(), 9u);

    // Growing its own data would move the bytes being appended.
    EXPECT_TRUE(
        FailsCheck([&continuation] { continuation.AppendContinue(&continuation); }, "pBiffRecord != this"));
    EXPECT_EQ(continuation.GetDataSize(), 4u);
}

TEST(BiffRecord, ResizeDataKeepsThePrefixAndZeroFills)
{
    std::unique_ptr<BiffRecord> pRecord = PatternRecord(TYPE_OTHER, 10, {});
    // Shrinking first drops 1C 23 2A 31 from positions 4 to 7; growing again must give zeros there
    // and not bring the old bytes back.
    pRecord->ResizeData(4);
    pRecord->ResizeData(8);
    EXPECT_EQ(DataOf(*pRecord), Hex("00 07 0E 15 00 00 00 00"));
    EXPECT_EQ(pRecord->GetTotalSize(), 12u);
}

TEST(BiffRecord, ResizeDataKeepsBytesAcrossEveryStorageSize)
{
    // Short data, long data and data with continuations are held differently;
    // resizing from each to each must keep the prefix and zero-fill the rest.
    const std::vector<uint32_t> sizeSteps[] = {
        {15, 16, 15, 1, 40, 14, 0, 16},
        {100, 3, 9000, 15, 0},
        {0, 15, 16, 17},
    };
    for (bool bContinued : {false, true}) {
        for (const std::vector<uint32_t>& sizes : sizeSteps) {
            std::unique_ptr<BiffRecord> pRecord = PatternRecord(TYPE_OTHER, 12, {});
            if (bContinued) {
                BiffRecord continuation(BiffRecord::TYPE_CONTINUE, 2);
                pRecord->AppendContinue(&continuation);
            }
            std::vector<uint8_t> expected = DataOf(*pRecord);
            for (uint32_t nSize : sizes) {
                pRecord->ResizeData(nSize);
                expected.resize(nSize, 0);
                ASSERT_EQ(DataOf(*pRecord), expected) << bContinued << " " << nSize;
                EXPECT_EQ(pRecord->GetDataSize(), nSize);
                EXPECT_EQ(pRecord->GetContinueOffsetVector(),
                          bContinued ? std::vector<uint32_t>{12} : std::vector<uint32_t>{});
                std::fill(pRecord->GetData(), pRecord->GetData() + nSize, 0x5A);
                std::fill(expected.begin(), expected.end(), 0x5A);
            }
        }
    }
}

TEST(BiffRecord, ShortRecordsCarryContinuations)
{
    // A continuation on a few bytes of data is as valid as one on a long record.
    BiffRecord record(TYPE_OTHER, 2);
    record.GetData()[1] = 7;
    BiffRecord continuation(BiffRecord::TYPE_CONTINUE, 1);
    continuation.GetData()[0] = 8;
    record.AppendContinue(&continuation);
    record.AppendContinue(&continuation);
    EXPECT_EQ(DataOf(record), Hex("00 07 08 08"));
    EXPECT_EQ(WrittenBytes(record), Hex("34 12 02 00 00 07 3C 00 01 00 08 3C 00 01 00 08"));
}
