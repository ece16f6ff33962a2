/*
 * Gives the tests temporary files, child processes, hex conversion and short descriptions of cells
 * and colours. Temporary paths share one directory, made on first use and removed when the test
 * program exits normally. RunProgram and RunPythonTool rest on RunProgramAndWait, which captures
 * both outputs of a program, while RunUnprivileged rests on RunInChildProcess, which forks to run
 * a function. Children leave through _exit, so they do not run the cleanup that belongs to the
 * parent.
 */
#include "TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/Cell.h"
#include "model/Color.h"

namespace TestSupport {

namespace {

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // result is read from that same string.
        std::string sTemplate = (std::filesystem::temp_directory_path() / "quillmarsh-XXXXXX").string();
        if (mkdtemp(sTemplate.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = sTemplate;
    }
    ~TemporaryDirectory()
    {
        // The overload with an error code does not throw on a failed removal, which matters inside
        // a destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Standard error goes to a file rather than a second pipe, so that a program
// writing much to both cannot block on the one not being read.
std::string UniqueErrorPath()
{
    static std::atomic<unsigned> nCount{0};
    return TemporaryPath("program-" + std::to_string(nCount++) + ".stderr");
}

}  // namespace

std::string TemporaryPath(const std::string& sName)
{
    // Being static, the directory is created by the first call and shared by later ones, so two
    // callers using the same name get the same path.
    static TemporaryDirectory directory;
    return (directory.Path() / sName).string();
}

std::vector<uint8_t> ReadFile(const std::string& sPath)
{
    std::ifstream file(sPath, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + sPath);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& sPath, const std::vector<uint8_t>& data)
{
    std::ofstream file(sPath, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!file)
        throw std::runtime_error("cannot write " + sPath);
}

bool ProgramRun::Succeeded() const
{
    // The exit code has meaning just when the program exited by itself; one killed by a signal
    // counts as failed.
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
}

ProgramRun RunProgramAndWait(const std::vector<std::string>& command)
{
    const std::string sErrorPath = UniqueErrorPath();
    const int nErrorFd = open(sErrorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int pipeFds[2];
    if (nErrorFd < 0 || pipe(pipeFds) != 0)
        throw std::runtime_error("cannot set up a child's output");
    // The pointers refer to the strings in command, which stay alive through the call. execvp
    // needs the null at the end, and command must hold at least the program name.
    std::vector<char*> argv;
    for (const std::string& sArgument : command)
        argv.push_back(const_cast<char*>(sArgument.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(nErrorFd, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        close(nErrorFd);
        execvp(argv[0], argv.data());
        dprintf(STDERR_FILENO, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        // Reached just when execvp fails. 127 is what shells report for a command that cannot be
        // found, and _exit keeps the child from removing the parent's temporary directory.
        _exit(127);
    }
    // The parent must give up its copy of the write end, or read would never report the end of the
    // output.
    close(pipeFds[1]);
    close(nErrorFd);
    ProgramRun run{0, "", ""};
    char buffer[65536];
    for (;;) {
        // Zero means that every write end is closed. A read interrupted by a signal is tried
        // again; other errors end the loop.
        const ssize_t nRead = read(pipeFds[0], buffer, sizeof(buffer));
        if (nRead > 0)
            run.sOutput.append(buffer, static_cast<size_t>(nRead));
        else if (nRead == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    // Waiting comes after the pipe is drained, since a child blocked on a full pipe would never
    // exit. The error file is read last, when the child has finished writing it.
    while (waitpid(pid, &run.nStatus, 0) < 0 && errno == EINTR) {
    }
    const std::vector<uint8_t> error = ReadFile(sErrorPath);
    run.sError.assign(error.begin(), error.end());
    return run;
}

std::string RunProgram(const std::vector<std::string>& command)
{
    const ProgramRun run = RunProgramAndWait(command);
    if (!run.Succeeded()) {
        std::string sCommand;
        for (const std::string& sArgument : command)
            sCommand += sArgument + " ";
        // Records a failure without ending the test, and the caller still gets whatever output
        // there was.
        ADD_FAILURE() << sCommand << "\nexit status " << run.nStatus << "\n" << run.sError;
    }
    return run.sOutput;
}

std::string RunPythonTool(const std::string& sScript, const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {QUILLMARSH_PYTHON,
                                        std::string(QUILLMARSH_SOURCE_DIR) + "/tests/tools/" + sScript};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
}

int RunInChildProcess(const std::function<int()>& body)
{
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        _exit(body());
    int nStatus = 0;
    // A child ended by a signal gives -1. An exit status keeps just the low eight bits, so a body
    // that returns 256 would look like 0.
    if (waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus))
        return -1;
    return WEXITSTATUS(nStatus);
}

int RunUnprivileged(const std::function<int()>& body)
{
    // Giving up root cannot be undone, so it happens in a child and the test program keeps its
    // rights.
    return RunInChildProcess([&] {
        // Groups go first and the user last, because after setuid the process may no longer change
        // its groups. Status 100 reports that this step failed, so a body should not return it;
        // without root, the body runs as the current user.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(UNPRIVILEGED_ID) != 0 || setuid(UNPRIVILEGED_ID) != 0))
            return 100;
        return body();
    });
}

std::vector<std::string> DirectoryEntries(const std::string& sDirectory)
{
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(sDirectory))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted to compare reliably.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> Hex(const std::string& sHex)
{
    std::vector<uint8_t> bytes;
    std::string sDigits;
    for (char c : sHex) {
        if (c == ' ' || c == '\n' || c == '\t')
            continue;
        sDigits += c;
        // Digits are paired after blanks are dropped, so "1E 01", "1E01" and "1 E01" give the same
        // two bytes. A digit left over at the end throws.
        if (sDigits.size() == 2) {
            bytes.push_back(static_cast<uint8_t>(std::stoul(sDigits, nullptr, 16)));
            sDigits.clear();
        }
    }
    if (!sDigits.empty())
        throw std::invalid_argument("odd number of hex digits");
    return bytes;
}

std::string HexDigits(const uint8_t* pData, size_t nSize)
{
    static const char DIGITS[] = "0123456789abcdef";
    std::string sHex;
    sHex.reserve(2 * nSize);
    for (size_t i = 0; i < nSize; ++i) {
        // High half first, in lower case and without blanks: 0x1E becomes "1e", which Hex reads
        // back.
        sHex += DIGITS[pData[i] >> 4];
        sHex += DIGITS[pData[i] & 0xF];
    }
    return sHex;
}

std::string HexDigits(const std::string& sBytes)
{
    return HexDigits(reinterpret_cast<const uint8_t*>(sBytes.data()), sBytes.size());
}

std::string ColourText(const Ledgerkite::Color* pColour)
{
    if (pColour == nullptr)
        return "none";
    return std::to_string(pColour->GetRed()) + "," + std::to_string(pColour->GetGreen()) + "," +
           std::to_string(pColour->GetBlue());
}

std::string DescribeCell(const Ledgerkite::Cell* pCell)
{
    switch (pCell->GetType()) {
    case Ledgerkite::Cell::TYPE_EMPTY:
        return "empty";
    case Ledgerkite::Cell::TYPE_STRING:
        return std::string("text ") + pCell->GetString();
    case Ledgerkite::Cell::TYPE_FLOAT: {
        char sz[64];
        // %g keeps six significant digits, so 3.14159265 shows as "number 3.14159".
        std::snprintf(sz, sizeof(sz), "number %g", pCell->GetFloat());
        return sz;
    }
    case Ledgerkite::Cell::TYPE_BOOLEAN:
        return pCell->GetBoolean() ? "true" : "false";
    // Types not listed above are all taken for formulas.
    default:
        return std::string("formula ") + pCell->GetFormula();
    }
}

}  // namespace TestSupport
