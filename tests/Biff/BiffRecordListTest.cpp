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
    list.AddRecord(new BofRecord(BofRecord::BOF_TYPE_WORKBOOK_GLOBALS));
    BiffRecord* pLong = new BiffRecord(0x00FC, 9000);
    list.AddRecord(pLong);
    list.AddRecord(new BiffRecord(BiffRecord::TYPE_EOF, 0));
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
