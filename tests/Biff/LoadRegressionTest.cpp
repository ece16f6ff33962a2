// Files that once broke Workbook::Load (inputs found by the fuzzer, kept under
// tests/data/load-regressions): each loads, fails a check or holds text that
// does not convert (UTF8-CPP's exceptions), and a failed load leaves a new
// workbook behind. With checks that carry on, each load still ends soon.

#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utf8.h>

#include "CarryOnAfterFailedChecks.h"
#include "CheckFailures.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

namespace {

std::vector<std::string> RegressionFiles()
{
    std::vector<std::string> paths;
    const std::filesystem::path directory =
        std::string(QUILLMARSH_SOURCE_DIR) + "/tests/data/load-regressions";
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        paths.push_back(entry.path().string());
    return paths;
}

TEST(LoadRegression, EachFileLoadsOrFailsACheck)
{
    const std::vector<std::string> paths = RegressionFiles();
    ASSERT_FALSE(paths.empty());
    for (const std::string& sPath : paths) {
        SCOPED_TRACE(sPath);
        Workbook workbook;
        bool bLoaded = false;
        std::string sFailed;
        try {
            sFailed = TestSupport::FailedCheck([&] { bLoaded = workbook.Load(sPath.c_str()); });
        } catch (const utf8::exception& error) {
            sFailed = error.what();
        }
        EXPECT_EQ(sFailed.rfind("not a failed check", 0), std::string::npos) << sFailed;
        ASSERT_GE(workbook.GetNumWorksheet(), 1);
        if (!sFailed.empty() || !bLoaded) {
            EXPECT_EQ(workbook.GetNumWorksheet(), 1);
            EXPECT_STREQ(workbook.GetWorksheetByIndex(0)->GetName(), "Sheet1");
            EXPECT_EQ(workbook.GetNumStyle(), 1);
        }
    }
}

TEST(LoadRegression, EachFileLoadEndsWhenChecksCarryOn)
{
    for (const std::string& sPath : RegressionFiles()) {
        SCOPED_TRACE(sPath);
        const auto start = std::chrono::steady_clock::now();
        {
            TestSupport::CarryOnAfterFailedChecks carryOn;
            Workbook workbook;
            try {
                workbook.Load(sPath.c_str());
            } catch (const std::exception&) {
                // A bounds-checked container past a failed check: refused.
            }
            EXPECT_GE(workbook.GetNumWorksheet(), 1);
        }
        // Each once read 4 bytes at a time with a buffer per record, or the same header for ever.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
    }
}

}  // namespace
