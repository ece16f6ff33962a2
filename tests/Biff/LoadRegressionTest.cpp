// Files that once broke Workbook::Load (inputs found by the fuzzer, kept under
// tests/data/load-regressions): each loads, fails a check or holds text that
// does not convert (UTF8-CPP's exceptions), and a failed load leaves a new
// workbook behind.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <utf8.h>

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

}  // namespace
