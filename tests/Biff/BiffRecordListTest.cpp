/*
 * Tests a list of BIFF records in both directions: built record by record and written to a stream,
 * and read from a stream whose BOF record has already been taken. Records live in a RecordMemory
 * that the list owns, so several tests follow who owns a record, when it ends and what happens
 * when it comes from another memory. The reading tests hand over the BOF record together with its
 * memory and then check the records found or how far the stream was consumed, since a list must
 * stop at its own EOF.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BeginRecord.h"
#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecord/EndRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/SeriesRecord.h"
#include "Biff/BiffRecord/UnitsRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/OpenedSubstream.h"
#include "Biff/RecordMemory.h"
#include "Biff/RecordStream.h"
#include "Biff/XlsBuilder.h"
#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "TestSupport.h"
#include "storage/Stream.h"

using namespace Ledgerkite;
using namespace TestSupport;

namespace {

// A record that tells when it ends, in the order records end.
class EndingRecord : public BiffRecord {
public:
    EndingRecord(std::vector<int>* pEnded, int nId) : BiffRecord(0x1234, 0), m_pEnded(pEnded), m_nId(nId) { }
    ~EndingRecord() override { m_pEnded->push_back(m_nId); }

private:
    // Not owned: the vector has to outlive the record, whose destructor still writes to it.
    std::vector<int>* m_pEnded;
    int m_nId;
};

// The BOF record of a substream that a list is to read, made in the memory the list takes over.
OpenedSubstream Opened(uint16_t nBofType)
{
    auto pMemory = std::make_unique<RecordMemory>();
    OwnedRecord<BofRecord> pBofRecord = pMemory->Make<BofRecord>(nBofType);
    // Moving the pointer leaves the RecordMemory where it is, so the record's address and the
    // memory its deleter refers to stay valid.
    return OpenedSubstream{std::move(pMemory), std::move(pBofRecord)};
}

}  // namespace

TEST(BiffRecordList, WritesItsRecordsInOrderAndMeasuresThem)
{
    BiffRecordList list;
    list.AddNewRecord<BofRecord>(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS);
    BiffRecord* pLong = list.AddNewRecord<BiffRecord>(0x00FC, 9000);
    list.AddNewRecord<BiffRecord>(BiffRecord::TYPE_EOF, 0);
    EXPECT_EQ(list.GetNumRecord(), 3u);
    EXPECT_EQ(list.GetRecordByIndex(1), pLong);
    EXPECT_EQ(list.GetRecordByIndex(3), nullptr);

    pLong->ResizeData(8000);
    // Each record adds a 4-byte header: 4 + 16 for the BOF, 4 + 8000 and 4 + 0. The 9000 bytes the
    // second record was added with no longer count, so the size has to follow changes made after
    // adding.
    EXPECT_EQ(list.GetSize(), 20u + 8004 + 4);
    RecordStream stream;
    list.Write(stream.Get());
    const std::vector<uint8_t> bytes = stream.GetBytes();
    EXPECT_EQ(bytes.size(), list.GetSize());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), Hex("09 08 10 00"));
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), Hex("0A 00 00 00"));
}

TEST(BiffRecordList, StartsEmpty)
{
    BiffRecordList list;
    EXPECT_EQ(list.GetNumRecord(), 0u);
    EXPECT_EQ(list.GetSize(), 0u);
    EXPECT_EQ(list.GetRecordByIndex(0), nullptr);
}

TEST(BiffRecordList, WritesTheBytesOfEachRecordAcrossItsWriteBuffers)
{
    // Enough records of mixed sizes, continued ones among them, to fill the
    // list's write buffer several times and end part way into one.
    BiffRecordList list;
    std::vector<uint8_t> expected;
    for (uint32_t i = 0; i < 3000; ++i) {
        // Some records continued, one of them longer than a write buffer.
        const uint32_t nSize = i == 1500 ? 100000 : i % 7 == 0 ? 9000 + i : i % 40;
        // Record 1 has 1 byte, record 7 has 9007 and record 40 has none, so empty, short and
        // continued records are mixed.
        BiffRecord* pRecord = list.AddNewRecord<BiffRecord>(static_cast<uint16_t>(0x0200 + i % 5), nSize);
        for (uint32_t j = 0; j < nSize; ++j)
            pRecord->GetData()[j] = static_cast<uint8_t>(i + j * 3);
        // Data over the limit has to go into CONTINUE records: the record is cut to the limit and
        // then grows by one piece per pass, the last piece taking what remains.
        if (nSize > BiffRecord::MAX_DATA_SIZE) {
            pRecord->ResizeData(BiffRecord::MAX_DATA_SIZE);
            while (pRecord->GetDataSize() < nSize) {
                BiffRecord continuation(BiffRecord::TYPE_CONTINUE,
                                        std::min(nSize - pRecord->GetDataSize(), BiffRecord::MAX_DATA_SIZE));
                continuation.GetData()[0] = static_cast<uint8_t>(i);
                pRecord->AppendContinue(&continuation);
            }
        }
        // Writing the record alone gives the expected bytes, so the list's buffered output is held
        // against the record's own.
        const std::vector<uint8_t> bytes = TestSupport::WrittenBytes(*pRecord);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    RecordStream stream;
    list.Write(stream.Get());
    EXPECT_EQ(list.GetSize(), expected.size());
    EXPECT_TRUE(stream.GetBytes() == expected);
}

TEST(BiffRecordList, EndsItsRecordsFirstToLast)
{
    // Declared outside the block because the records add to it while the list is being destroyed.
    std::vector<int> ended;
    {
        BiffRecordList list;
        for (int i = 0; i < 3; ++i)
            list.AddNewRecord<EndingRecord>(&ended, i);
        OwnedRecord<BiffRecord> pMade = list.GetMemory().Make<EndingRecord>(&ended, 3);
        list.AddRecord(std::move(pMade));
        // A record made but never handed to the list ends by itself.
        list.GetMemory().Make<EndingRecord>(&ended, 9);
        // Only 9 has ended here: the temporary owner returned by Make is dropped at the end of its
        // statement, while records 0 to 3 live until the list goes.
        EXPECT_EQ(ended, std::vector<int>{9});
        EXPECT_EQ(list.GetNumRecord(), 4u);
    }
    EXPECT_EQ(ended, (std::vector<int>{9, 0, 1, 2, 3}));
}

TEST(BiffRecordList, RefusesARecordOfAnotherMemory)
{
    BiffRecordList list;
    // Declared after the list, so it is destroyed first; a record of this memory kept by the list
    // would outlive the memory it lies in.
    RecordMemory other;
    EXPECT_TRUE(FailsCheck([&] { list.AddRecord(other.Make<BiffRecord>(BiffRecord::TYPE_EOF, 0)); },
                           "pBiffRecord.get_deleter().pMemory == m_pMemory.get()"));
    std::vector<int> ended;
    {
        // While this object lives, a failed check does not stop the call, which lets the test see
        // what AddRecord does after it.
        CarryOnAfterFailedChecks carryOn;
        list.AddRecord(other.Make<EndingRecord>(&ended, 1));
        EXPECT_EQ(carryOn.GetFailedChecks(), 1);
    }
    // Past the failed check the record ended where it was made and the list holds nothing.
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_EQ(list.GetNumRecord(), 0u);
}

TEST(BiffRecordList, AReadListTakesOverTheBofRecordAndItsMemory)
{
    auto pMemory = std::make_unique<RecordMemory>();
    OwnedRecord<BofRecord> pBofRecord = pMemory->Make<BofRecord>(BofRecord::BOF_TYPE_WORKSHEET);
    // Kept before the move so that the address can show that the list holds this very record, not
    // a copy.
    const BofRecord* pBof = pBofRecord.get();
    RecordStream stream(RecordBytes(BiffRecord::TYPE_EOF, {}));
    BiffRecordList list(OpenedSubstream{std::move(pMemory), std::move(pBofRecord)}, stream.Get());
    ASSERT_EQ(list.GetNumRecord(), 2u);
    EXPECT_EQ(list.GetRecordByIndex(0), pBof);
    // Records added later join the same memory.
    list.AddNewRecord<BiffRecord>(BiffRecord::TYPE_EOF, 0);
    EXPECT_EQ(list.GetNumRecord(), 3u);
}

TEST(BiffRecordList, ReadsASubstreamWithAnEmbeddedChartUpToItsOwnEof)
{
    const std::vector<uint8_t> chart = Concat({
        RecordBytes(BofRecord(0x20)),
        RecordBytes(0x1001, Hex("00 00")),
        RecordBytes(0x1033, {}),
        RecordBytes(0x1003, std::vector<uint8_t>(12, 0)),
        RecordBytes(0x003C, Hex("01 02")),
        RecordBytes(0x1034, {}),
        RecordBytes(0x000A, {}),
    });
    RecordStream stream(Concat({chart, RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1))),
                                RecordBytes(0x000A, {}), RecordBytes(BofRecord(0x10))}));
    BiffRecordList list(Opened(BofRecord::BOF_TYPE_WORKSHEET), stream.Get());
    // The BOF handed over, six records of the chart, the NUMBER and the sheet's EOF make 9. The
    // chart's bytes hold seven records, but its CONTINUE joins the one before. The chart's EOF
    // closes only the chart.
    ASSERT_EQ(list.GetNumRecord(), 9u);
    EXPECT_EQ(list.GetRecordByIndex(1)->GetType(), BiffRecord::TYPE_BOF);
    EXPECT_NE(dynamic_cast<UnitsRecord*>(list.GetRecordByIndex(2)), nullptr);
    EXPECT_NE(dynamic_cast<BeginRecord*>(list.GetRecordByIndex(3)), nullptr);
    // The chart record's CONTINUE is part of it.
    EXPECT_NE(dynamic_cast<SeriesRecord*>(list.GetRecordByIndex(4)), nullptr);
    EXPECT_EQ(list.GetRecordByIndex(4)->GetDataSize(), 14u);
    EXPECT_NE(dynamic_cast<EndRecord*>(list.GetRecordByIndex(5)), nullptr);
    EXPECT_EQ(list.GetRecordByIndex(6)->GetType(), BiffRecord::TYPE_EOF);
    EXPECT_NE(dynamic_cast<NumberRecord*>(list.GetRecordByIndex(7)), nullptr);
    EXPECT_EQ(list.GetRecordByIndex(8)->GetType(), BiffRecord::TYPE_EOF);
    // The next substream is left unread.
    EXPECT_EQ(GetStreamBytesLeft(stream.Get()), 20u);
}

TEST(BiffRecordList, GlobalsOfThreeRecords)
{
    RecordStream stream(Concat({RecordBytes(0x00E1, Hex("B0 04")), RecordBytes(0x000A, {})}));
    BiffRecordList list(Opened(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS), stream.Get());
    EXPECT_EQ(list.GetNumRecord(), 3u);
    EXPECT_EQ(GetStreamBytesLeft(stream.Get()), 0u);
}

TEST(BiffRecordList, GlobalsHoldingFILEPASSFailBeforeTheEncryptedRecordsAreRead)
{
    // The SST behind it would fail its own parse if it were decoded.
    RecordStream stream(
        Concat({RecordBytes(0x002F, Hex("01 00 01 00 01 00")),
                RecordBytes(0x00FC, Hex("FF FF FF 7F FF FF FF 7F 01")), RecordBytes(0x000A, {})}));
    EXPECT_TRUE(
        FailsCheck([&] { BiffRecordList list(Opened(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS), stream.Get()); },
                   "encrypted workbook"));
    // 4 bytes of header and 6 of data: reading stops right behind FILEPASS, with the SST
    // untouched.
    EXPECT_EQ(stream.Get()->GetOffset(), 10u);
}

TEST(BiffRecordList, SubstreamCutShortFailsACheckAtTheEndOfTheStream)
{
    // The NUMBER is read whole; with no EOF behind it, 0 bytes remain where a 4-byte header is
    // needed.
    RecordStream stream(RecordBytes(0x0203, CellData(0, 0, 15, DoubleBytes(1))));
    EXPECT_TRUE(FailsCheck([&] { BiffRecordList list(Opened(BofRecord::BOF_TYPE_WORKSHEET), stream.Get()); },
                           "nBytesLeft >= BiffRecordHeader::SIZE_ON_DISK"));
}
