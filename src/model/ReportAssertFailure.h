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

}  // namespace Ledgerkite

// Every internal check of the library goes through one of these two macros.
// LK_ASSERT reports the condition's own text; LK_ASSERT_TEXT reports the text
// given, for checks whose condition must be written differently from how the
// failure is named (for instance a pointer tested for NULL before use).
#define LK_ASSERT_TEXT(condition, text)                                                                      \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::Ledgerkite::FailCheck(text, __FILE_NAME__, __LINE__);                                          \
    } while (0)

#define LK_ASSERT(condition) LK_ASSERT_TEXT(condition, #condition)
