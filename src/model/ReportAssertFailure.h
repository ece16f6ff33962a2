#pragma once

#include <cstdint>

namespace Ledgerkite {

// Signature of the process-wide assertion handler: expression text, formatted
// message (or NULL), source file name, line. Non-zero lets execution carry on
// past the failed check; zero makes the check fail.
typedef int (*AssertFailureHandlerFunction)(const char* szExpression, const char* szMessage,
                                            const char* szFile, uint32_t nLine);

int DefaultAssertFailureHandler(const char* szExpression, const char* szMessage, const char* szFile,
                                uint32_t nLine);

// Hands a failed check to the handler and returns what it returns. szFormat is
// NULL or a printf-style format for the further arguments.
int ReportAssertFailure(const char* szExpression, const char* szFile, uint32_t nLine, const char* szFormat,
                        ...);

// Called by the check macros when their condition is false: reports the failure
// and throws std::runtime_error unless the handler asked to carry on.
void FailCheck(const char* szExpression, const char* szFile, uint32_t nLine);

// The check macros' one entry: fails the check when bCondition is false and
// returns bCondition, for callers whose handler carried on.
inline bool PassesCheck(bool bCondition, const char* szExpression, const char* szFile, uint32_t nLine)
{
    if (!bCondition)
        FailCheck(szExpression, szFile, nLine);
    return bCondition;
}

}  // namespace Ledgerkite

// Every internal check of the library goes through one of these macros.
// LK_ASSERT reports the condition's own text; LK_ASSERT_TEXT reports the text
// given, for checks whose condition must be written differently from how the
// failure is named (for instance a pointer tested for NULL before use).
// LK_CHECK and LK_CHECK_TEXT are the same checks as expressions that give the
// condition back, since a handler may carry on past a failure:
// `if (!LK_CHECK(nSize >= 4)) return;` reports and bails in one line.
#define LK_CHECK_TEXT(condition, text)                                                                       \
    ::Ledgerkite::PassesCheck(static_cast<bool>(condition), text, __FILE_NAME__, __LINE__)

#define LK_CHECK(condition) LK_CHECK_TEXT(condition, #condition)

#define LK_ASSERT_TEXT(condition, text) static_cast<void>(LK_CHECK_TEXT(condition, text))

#define LK_ASSERT(condition) LK_ASSERT_TEXT(condition, #condition)
