// libFuzzer target: every input is loaded as an .xls file through the public
// Workbook::Load, from a file that lives in memory. A failed check is a
// refusal of the input, and so is text that is no valid UTF-16, which the
// string conversions report with UTF8-CPP's own exceptions; anything else that
// leaves Load (another exception, a crash, a sanitizer report, a leak, a hang)
// is a finding.
//
// With QUILLMARSH_FUZZ_CARRY_ON set in the environment, failed checks carry on
// instead of throwing, as a handler a program installs may let them: the code
// after each check must then stop on its own and stay within its data. A
// bounds-checked container refusing an index (std::out_of_range) is a refusal
// in that mode too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sys/mman.h>
#include <unistd.h>
#include <utf8.h>

#include "model/AssertFailureHandler.h"
#include "model/Workbook.h"

namespace {

// One memory file for the whole run, rewritten for each input; Load opens it
// by its /proc path, so the input reaches Load exactly as a file on disk would.
class InputFile {
public:
    InputFile() : m_nDescriptor(memfd_create("quillmarsh-fuzz-input", 0))
    {
        if (m_nDescriptor < 0)
            abort();
        m_sPath = "/proc/self/fd/" + std::to_string(m_nDescriptor);
    }

    const char* Write(const uint8_t* pData, size_t nSize)
    {
        if (ftruncate(m_nDescriptor, 0) != 0)
            abort();
        size_t nWritten = 0;
        while (nWritten < nSize) {
            const ssize_t nResult =
                pwrite(m_nDescriptor, pData + nWritten, nSize - nWritten, static_cast<off_t>(nWritten));
            if (nResult <= 0)
                abort();
            nWritten += static_cast<size_t>(nResult);
        }
        return m_sPath.c_str();
    }

private:
    int m_nDescriptor;
    std::string m_sPath;
};

bool g_bCarryOn = false;

int CarryOn(const char*, const char*, const char*, uint32_t)
{
    return 1;
}

void LoadCarryingOn(Ledgerkite::Workbook& workbook, const char* szPath)
{
    try {
        workbook.Load(szPath);
    } catch (const std::exception&) {
        // Past a failed check the code reached a container that refused.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_bCarryOn = getenv("QUILLMARSH_FUZZ_CARRY_ON") != nullptr;
    if (g_bCarryOn)
        Ledgerkite::AssertFailureHandler = &CarryOn;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static InputFile file;
    const char* szPath = file.Write(pData, nSize);
    Ledgerkite::Workbook workbook;
    if (g_bCarryOn) {
        LoadCarryingOn(workbook, szPath);
        return 0;
    }
    try {
        workbook.Load(szPath);
    } catch (const std::runtime_error&) {
        // A failed check: the file was refused.
    } catch (const utf8::exception&) {
        // A string that does not convert: refused as well.
    }
    return 0;
}
