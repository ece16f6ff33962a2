#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ledgerkite {
class Cell;
class Color;
}  // namespace Ledgerkite

namespace TestSupport {

// A path in a fresh temporary directory that is removed when the test program ends.
std::string TemporaryPath(const std::string& sName);

std::vector<uint8_t> ReadFile(const std::string& sPath);
void WriteFile(const std::string& sPath, const std::vector<uint8_t>& data);

// What a program run by RunProgramAndWait did: its wait status and what it wrote.
struct ProgramRun {
    int nStatus;
    std::string sOutput;
    std::string sError;

    bool Succeeded() const;
};

// Runs a program with arguments (no shell; found on the PATH) and waits for it.
ProgramRun RunProgramAndWait(const std::vector<std::string>& command);

// Runs a program with arguments and returns its standard output; a non-zero
// exit fails the test with the program's standard error.
std::string RunProgram(const std::vector<std::string>& command);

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

// Two lower-case hex digits a byte, nothing between them: the form of Python's
// bytes.hex() and of digests.
std::string HexDigits(const uint8_t* pData, size_t nSize);
std::string HexDigits(const std::string& sBytes);

// "R,G,B" in decimal, or "none" for no colour.
std::string ColourText(const Ledgerkite::Color* pColour);

// "empty", "text abc", "number 2.5" (with %g), "true", "false" or "formula =1+2".
std::string DescribeCell(const Ledgerkite::Cell* pCell);

}  // namespace TestSupport
