#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "model/AssertFailureHandler.h"

namespace BiffRecordTest {

// The expression text of the check that makes action throw, or "" when it
// throws nothing.
inline std::string FailedCheck(const std::function<void()>& action)
{
    const std::string sMarker = "error Assert Failure: '";
    try {
        action();
    } catch (const std::runtime_error& error) {
        const std::string sText = error.what();
        const size_t nStart = sText.find(sMarker);
        if (nStart == std::string::npos)
            return "not a failed check: " + sText;
        const size_t nTextStart = nStart + sMarker.size();
        return sText.substr(nTextStart, sText.rfind('\'') - nTextStart);
    }
    return "";
}

// Lets failed checks carry on for the life of the object, counting them, to
// show that code stops on its own after a failed check instead of reading on.
class CarryOnAfterFailedChecks {
public:
    CarryOnAfterFailedChecks()
    {
        s_nFailedChecks = 0;
        Ledgerkite::AssertFailureHandler = &CarryOn;
    }
    ~CarryOnAfterFailedChecks() { Ledgerkite::AssertFailureHandler = Ledgerkite::DefaultAssertFailureHandler; }

    int GetFailedChecks() const { return s_nFailedChecks; }

private:
    static int CarryOn(const char*, const char*, const char*, uint32_t)
    {
        ++s_nFailedChecks;
        return 1;
    }
    static inline int s_nFailedChecks = 0;
};

}  // namespace BiffRecordTest
