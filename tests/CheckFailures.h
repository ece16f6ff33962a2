#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace TestSupport {

// The expression text of the internal check that makes action throw, "" when
// it throws nothing, or a note when it throws something that is no failed check.
inline std::string FailedCheck(const std::function<void()>& action)
{
    const std::string sMarker = "): error Assert Failure: '";
    try {
        action();
    } catch (const std::runtime_error& error) {
        const std::string sText = error.what();
        const size_t nStart = sText.find(sMarker);
        if (nStart == std::string::npos || sText.size() < 2 || sText.compare(sText.size() - 2, 2, "'\n") != 0)
            return "not a failed check: " + sText;
        const size_t nTextStart = nStart + sMarker.size();
        return sText.substr(nTextStart, sText.size() - 2 - nTextStart);
    }
    return "";
}

// Succeeds when action fails the internal check whose text is sCheckText.
inline ::testing::AssertionResult FailsCheck(const std::function<void()>& action,
                                             const std::string& sCheckText)
{
    const std::string sFailed = FailedCheck(action);
    if (sFailed == sCheckText)
        return ::testing::AssertionSuccess();
    if (sFailed.empty())
        return ::testing::AssertionFailure() << "no check failed";
    return ::testing::AssertionFailure() << "failed another check: " << sFailed;
}

}  // namespace TestSupport
