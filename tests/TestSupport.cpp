#include "TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

namespace {

class TemporaryDirectory {
public:
    TemporaryDirectory()
    {
        std::string sTemplate = (std::filesystem::temp_directory_path() / "quillmarsh-XXXXXX").string();
        if (mkdtemp(sTemplate.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = sTemplate;
    }
    ~TemporaryDirectory()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string ShellQuote(const std::string& sText)
{
    std::string sQuoted = "'";
    for (char c : sText) {
        if (c == '\'')
            sQuoted += "'\\''";
        else
            sQuoted += c;
    }
    return sQuoted + "'";
}

}  // namespace

std::string TemporaryPath(const std::string& sName)
{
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

std::string RunPythonTool(const std::string& sScript, const std::vector<std::string>& arguments)
{
    std::string sCommand = ShellQuote(QUILLMARSH_PYTHON) + " " +
                           ShellQuote(std::string(QUILLMARSH_SOURCE_DIR) + "/tests/tools/" + sScript);
    for (const std::string& sArgument : arguments)
        sCommand += " " + ShellQuote(sArgument);
    FILE* pPipe = popen(sCommand.c_str(), "r");
    if (pPipe == nullptr)
        throw std::runtime_error("popen failed");
    std::string sOutput;
    char buffer[4096];
    size_t nRead;
    while ((nRead = fread(buffer, 1, sizeof(buffer), pPipe)) > 0)
        sOutput.append(buffer, nRead);
    int nStatus = pclose(pPipe);
    EXPECT_EQ(nStatus, 0) << sCommand << "\n" << sOutput;
    return sOutput;
}

int RunInChildProcess(const std::function<int()>& body)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
        _exit(body());
    int nStatus = 0;
    if (waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus))
        return -1;
    return WEXITSTATUS(nStatus);
}

int RunUnprivileged(const std::function<int()>& body)
{
    return RunInChildProcess([&] {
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
        if (sDigits.size() == 2) {
            bytes.push_back(static_cast<uint8_t>(std::stoul(sDigits, nullptr, 16)));
            sDigits.clear();
        }
    }
    if (!sDigits.empty())
        throw std::invalid_argument("odd number of hex digits");
    return bytes;
}

}  // namespace TestSupport
