/*
 * Generates workbooks with a Python script, then uses olefile's listing as the reference for
 * checking CompoundFile. Each case runs in order: generate, list, load, compare streams, save
 * under a second name and compare whole files. The loop follows olefile's listing, so a stream
 * that only CompoundFile reports is not noticed there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OlefileListing.h"
#include "TestSupport.h"
#include "storage/CompoundFile.h"
#include "storage/Stream.h"

using namespace Ledgerkite;

namespace {

struct XlwtCase {
    const char* szLabel;
    int nRows;
    int nSheets;
    // Expected answer to whether the header counts any DIFAT (MSAT) sectors; it must agree with
    // the size nRows and nSheets produce.
    bool bNeedsMasterSectors;
};

// Small, several sheets, and one large enough for MSAT sectors.
const XlwtCase XLWT_CASES[] = {
    {"tiny", 3, 1, false},
    {"medium", 2000, 3, false},
    {"large", 36000, 2, true},
};

}  // namespace

class XlwtFile : public ::testing::TestWithParam<XlwtCase> { };

// Files written by xlwt rather than by us: every stream olefile finds loads with the
// same bytes, and saving the loaded container gives back the file unchanged.
TEST_P(XlwtFile, LoadsEveryStreamAsOlefileReadsIt)
{
    const XlwtCase& testCase = GetParam();
    const std::string sPath = TestSupport::TemporaryPath(std::string("xlwt-") + testCase.szLabel + ".xls");
    TestSupport::RunPythonTool("xlwt_make.py",
                               {sPath, std::to_string(testCase.nRows), std::to_string(testCase.nSheets)});
    const StorageTest::OlefileListing listing = StorageTest::ReadWithOlefile(sPath);
    // Without this, an empty listing would let the loop below pass having compared nothing.
    ASSERT_EQ(listing.streams.count("Workbook"), 1u);
    // Fails if a changed row count moves a case across the MSAT threshold, so "large" cannot
    // quietly stop covering those sectors.
    EXPECT_EQ(listing.header.at("num_difat_sectors") != 0, testCase.bNeedsMasterSectors);

    CompoundFile compoundFile(CompoundFile::SECTOR_SIZE, CompoundFile::SHORT_SECTOR_SIZE,
                              CompoundFile::SHORT_STREAM_CUTOFF);
    ASSERT_TRUE(compoundFile.Load(sPath.c_str()));
    for (const auto& entry : listing.streams) {
        Stream* pStream = compoundFile.GetStream(entry.first.c_str());
        ASSERT_NE(pStream, nullptr) << entry.first;
        // Sized from our own stream, so a wrong length also fails the vector comparison.
        std::vector<uint8_t> bytes(pStream->GetSize());
        pStream->Seek(0);
        pStream->Read(uint32_t(bytes.size()), bytes.data());
        EXPECT_TRUE(bytes == entry.second) << entry.first;
    }

    const std::string sResaved = sPath + ".resaved";
    ASSERT_TRUE(compoundFile.Save(sResaved.c_str()));
    EXPECT_TRUE(TestSupport::ReadFile(sResaved) == TestSupport::ReadFile(sPath));
}

INSTANTIATE_TEST_SUITE_P(Workbooks, XlwtFile, ::testing::ValuesIn(XLWT_CASES),
                         [](const ::testing::TestParamInfo<XlwtCase>& info) {
                             // Becomes the test name suffix, so labels must be unique and use only
                             // letters, digits or underscores.
                             return std::string(info.param.szLabel);
                         });
