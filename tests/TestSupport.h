#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// A path in a fresh temporary directory that is removed when the test program ends.
std::string TemporaryPath(const std::string& sName);

std::vector<uint8_t> ReadFile(const std::string& sPath);
void WriteFile(const std::string& sPath, const std::vector<uint8_t>& data);

// Runs a helper script from tests/tools under Debian's /usr/bin/python3 with the
// given arguments and returns its standard output; fails the test on a non-zero exit.
std::string RunPythonTool(const std::string& sScript, const std::vector<std::string>& arguments);

// Bytes from a hex literal such as "05 01 41 00"; blanks are ignored.
std::vector<uint8_t> Hex(const std::string& sHex);

}  // namespace TestSupport
