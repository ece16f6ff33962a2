/*
 * Routes failed checks through one replaceable handler pointer and turns a zero answer into a
 * std::runtime_error. FailCheck reports without a format, so the handler gets a null message in
 * that case.
 */
#include "model/ReportAssertFailure.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "model/AssertFailureHandler.h"
#include "model/ValueToText.h"

namespace Ledgerkite {

int DefaultAssertFailureHandler(const char*, const char*, const char*, uint32_t)
{
    return 0;
}

AssertFailureHandlerFunction AssertFailureHandler = DefaultAssertFailureHandler;

int ReportAssertFailure(const char* szExpression, const char* szFile, uint32_t nLine, const char* szFormat,
                        ...)
{
    // vsnprintf cuts a longer message to 1023 characters and a terminator, so the handler gets a
    // complete C string.
    char szMessage[1024];
    const char* pMessage = nullptr;
    if (szFormat != nullptr) {
        va_list arguments;
        va_start(arguments, szFormat);
        vsnprintf(szMessage, sizeof(szMessage), szFormat, arguments);
        va_end(arguments);
        pMessage = szMessage;
    }
    return AssertFailureHandler(szExpression, pMessage, szFile, nLine);
}

void FailCheck(const char* szExpression, const char* szFile, uint32_t nLine)
{
    if (ReportAssertFailure(szExpression, szFile, nLine, nullptr) != 0)
        return;
    std::string sMessage = szFile;
    sMessage += "(";
    sMessage += UnsignedToString(nLine);
    sMessage += "): error Assert Failure: '";
    sMessage += szExpression;
    sMessage += "'\n";
    throw std::runtime_error(sMessage);
}

}  // namespace Ledgerkite
