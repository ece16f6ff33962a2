/*
 * Runs a call and reports whether it stopped at one particular internal check, told by the text at
 * the end of the exception message.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace StorageTest {

// Succeeds when the call fails the internal check whose text is szCheckText.
inline ::testing::AssertionResult FailsCheck(const std::function<void()>& call, const std::string& sCheckText)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        // Only the end is compared, so whatever stands before it in the message may differ between
        // checks.
        const std::string sExpected = "): error Assert Failure: '" + sCheckText + "'\n";
        const std::string sMessage = error.what();
        if (sMessage.size() >= sExpected.size() &&
            sMessage.compare(sMessage.size() - sExpected.size(), sExpected.size(), sExpected) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "failed another check: " << sMessage;
    }
    return ::testing::AssertionFailure() << "no check failed";
}

}  // namespace StorageTest
