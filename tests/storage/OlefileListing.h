#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace StorageTest {

// A compound file as python3-olefile, an independent reader, sees it.
struct OlefileListing {
    std::map<std::string, uint64_t> header;
    // Stream path ("Workbook", "Storage/Inner") to its bytes.
    std::map<std::string, std::vector<uint8_t>> streams;
    // Defects olefile noticed and tolerated.
    std::vector<std::string> defects;
};

OlefileListing ReadWithOlefile(const std::string& sPath);

}  // namespace StorageTest
