#pragma once

#include <cstdint>
#include <functional>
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

// Runs the body in a forked child, whose limits and identity may change without
// touching the test program, and returns its exit status; -1 when it did not exit.
int RunInChildProcess(const std::function<int()>& body);

// The identity RunUnprivileged takes.
constexpr unsigned UNPRIVILEGED_ID = 65534;
// RunInChildProcess, as an unprivileged user when the tests run as the
// superuser, who passes every permission check; 100 when that identity
// cannot be taken.
int RunUnprivileged(const std::function<int()>& body);

// The names in a directory, sorted, without "." and "..".
std::vector<std::string> DirectoryEntries(const std::string& sDirectory);

// Bytes from a hex literal such as "05 01 41 00"; blanks are ignored.
std::vector<uint8_t> Hex(const std::string& sHex);

}  // namespace TestSupport
