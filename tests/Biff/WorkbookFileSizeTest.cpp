#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/WorkbookFileSize.h"
#include "TestSupport.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

// The estimate never falls short of the file the container really writes,
// and passes it by at most one table block.
TEST(WorkbookFileSize, IsTheSizeOfTheSavedContainer)
{
    for (uint32_t nStreamSize : {4096u, 4097u, 65536u, 1000000u, 7340033u}) {
        CompoundFile compoundFile(512, 64, 4096);
        Stream* pStream = compoundFile.CreateStream("Workbook", Stream::TYPE_STREAM);
        pStream->Write(nStreamSize, std::vector<uint8_t>(nStreamSize, 0x5A).data());
        const std::string sPath = TestSupport::TemporaryPath("size.xls");
        ASSERT_TRUE(compoundFile.Save(sPath.c_str()));
        const uint64_t nEstimate =
            WorkbookFileSize::GetFileSize(nStreamSize, compoundFile.GetSectorSize(false));
        const uint64_t nActual = TestSupport::ReadFile(sPath).size();
        EXPECT_GE(nEstimate, nActual) << nStreamSize;
        EXPECT_LE(nEstimate, nActual + 128 * 512) << nStreamSize;
    }
}

// A stream a little under 2 GiB already makes a file over it: the tables
// take 1/128 of the file.
TEST(WorkbookFileSize, TwoGibibytesIsTheLimit)
{
    EXPECT_TRUE(WorkbookFileSize::FitsFile(2113929216u - 65536u, 512));
    EXPECT_FALSE(WorkbookFileSize::FitsFile(2130706432u, 512));
    EXPECT_FALSE(WorkbookFileSize::FitsFile(uint64_t(1) << 32, 512));
    // 2^22 data sectors need 2^15 + 261 table sectors: the rest map the
    // table's own 33029 sectors and the master table's 260; plus one block.
    EXPECT_EQ(WorkbookFileSize::GetFileSize(uint64_t(1) << 31, 512), 512 * (1 + 128 * (32768 + 261 + 1ull)));
}
