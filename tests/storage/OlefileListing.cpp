#include "OlefileListing.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace StorageTest {

OlefileListing ReadWithOlefile(const std::string& sPath)
{
    static int nDumpCount = 0;
    const std::string sOutDir = TestSupport::TemporaryPath("olefile-" + std::to_string(nDumpCount++));
    std::filesystem::create_directories(sOutDir);
    std::istringstream output(TestSupport::RunPythonTool("olefile_dump.py", {sPath, sOutDir}));

    OlefileListing listing;
    size_t nStreamIndex = 0;
    std::string sLine;
    while (std::getline(output, sLine)) {
        std::istringstream line(sLine);
        std::string sKind;
        line >> sKind;
        if (sKind == "defect") {
            listing.defects.push_back(sLine.substr(7));
            continue;
        }
        std::string sName;
        uint64_t nValue = 0;
        line >> sName >> nValue;
        if (sKind == "header") {
            listing.header[sName] = nValue;
        } else {
            std::vector<uint8_t> bytes =
                TestSupport::ReadFile(sOutDir + "/" + std::to_string(nStreamIndex++) + ".bin");
            EXPECT_EQ(bytes.size(), nValue) << sName;
            listing.streams[sName] = std::move(bytes);
        }
    }
    return listing;
}

}  // namespace StorageTest
