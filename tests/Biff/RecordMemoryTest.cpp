#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "Biff/BiffRecord/BiffRecord.h"
#include "Biff/BiffRecord/NumberRecord.h"
#include "Biff/BiffRecord/SstRecord.h"
#include "Biff/RecordMemory.h"
#include "TestSupport.h"
#include "model/AddressSanitizer.h"
#include "model/Cell.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

#if defined(LK_ADDRESS_SANITIZER)
const bool ADDRESS_SANITIZER = true;
#else
const bool ADDRESS_SANITIZER = false;
#endif

// Bytes the program has taken from the heap and not given back.
size_t HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void FillCells(Worksheet* pWorksheet, uint32_t nNumCell)
{
    for (uint32_t k = 0; k < nNumCell; ++k) {
        Cell* pCell = pWorksheet->GetCell(static_cast<uint16_t>(k % 100), static_cast<uint16_t>(k / 100));
        if (k % 10 == 5)
            pCell->SetString(("Text " + std::to_string(k % 1000)).c_str());
        else
            pCell->SetFloat(k * 0.5 + 0.25);
    }
}

}  // namespace

TEST(RecordMemory, RecordsOfMixedSizesLieApartAndAligned)
{
    RecordMemory memory;
    std::vector<OwnedRecord<BiffRecord>> records;
    // Inline, heap and continued data, and classes larger than the base.
    for (uint32_t i = 0; i < 20000; ++i) {
        if (i % 97 == 0)
            records.push_back(memory.Make<SstRecord>(std::vector<std::string>{"a", "b"}));
        else if (i % 3 == 0)
            records.push_back(
                memory.Make<NumberRecord>(uint16_t(i % 256), uint16_t(i), uint16_t(15), i * 0.5));
        else
            records.push_back(memory.Make<BiffRecord>(uint16_t(i), i % 40));
        const uintptr_t nAddress = reinterpret_cast<uintptr_t>(records.back().get());
        EXPECT_EQ(nAddress % alignof(BiffRecord), 0u) << i;
        for (uint32_t j = 0; j < records.back()->GetDataSize(); ++j)
            records.back()->GetData()[j] = static_cast<uint8_t>(i + j);
    }
    // A record written over by a later one would show other bytes.
    for (uint32_t i = 0; i < records.size(); ++i) {
        const BiffRecord& record = *records[i];
        ASSERT_EQ(record.GetType(), i % 97 == 0  ? BiffRecord::TYPE_SST
                                    : i % 3 == 0 ? BiffRecord::TYPE_NUMBER
                                                 : uint16_t(i))
            << i;
        for (uint32_t j = 0; j < record.GetDataSize(); ++j)
            ASSERT_EQ(record.GetData()[j], static_cast<uint8_t>(i + j)) << i;
    }
}

TEST(RecordMemory, ASaveGivesItsRecordMemoryBackWhileALoadedWorkbookLives)
{
    if (ADDRESS_SANITIZER)
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
    Workbook written;
    FillCells(written.GetWorksheetByIndex(0), 100000);
    const std::string sPath = TestSupport::TemporaryPath("record-memory.xls");
    ASSERT_TRUE(written.Save(sPath.c_str()));
    // A loaded workbook keeps the records it was read from.
    Workbook loaded;
    ASSERT_TRUE(loaded.Load(sPath.c_str()));
    // Whatever a first save sets up once is in place before the count starts.
    Workbook small;
    FillCells(small.GetWorksheetByIndex(0), 10);
    ASSERT_TRUE(small.Save(TestSupport::TemporaryPath("record-memory-small.xls").c_str()));

    const size_t nBefore = HeapBytesInUse();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(written.Save(sPath.c_str()));
    const size_t nAfter = HeapBytesInUse();
    // Each save made some 100 000 records of 32 bytes and more.
    EXPECT_LT(nAfter, nBefore + 256 * 1024) << nBefore << " then " << nAfter;
}
