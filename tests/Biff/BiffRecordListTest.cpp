#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/BofRecord.h"
#include "Biff/BiffRecordList.h"
#include "Biff/RecordStream.h"
#include "TestSupport.h"

using namespace Ledgerkite;
using TestSupport::Hex;
using TestSupport::RecordStream;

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
        BiffRecord* pRecord = list.AddNewRecord<BiffRecord>(static_cast<uint16_t>(0x0200 + i % 5), nSize);
        for (uint32_t j = 0; j < nSize; ++j)
            pRecord->GetData()[j] = static_cast<uint8_t>(i + j * 3);
        if (nSize > BiffRecord::MAX_DATA_SIZE) {
            pRecord->ResizeData(BiffRecord::MAX_DATA_SIZE);
            while (pRecord->GetDataSize() < nSize) {
                BiffRecord continuation(BiffRecord::TYPE_CONTINUE,
                                        std::min(nSize - pRecord->GetDataSize(), BiffRecord::MAX_DATA_SIZE));
                continuation.GetData()[0] = static_cast<uint8_t>(i);
                pRecord->AppendContinue(&continuation);
            }
        }
        const std::vector<uint8_t> bytes = TestSupport::WrittenBytes(*pRecord);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    RecordStream stream;
    list.Write(stream.Get());
    EXPECT_EQ(list.GetSize(), expected.size());
    EXPECT_TRUE(stream.GetBytes() == expected);
}
