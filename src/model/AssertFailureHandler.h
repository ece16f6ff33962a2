#pragma once

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

// The handler every failed check is reported to. It starts as
// DefaultAssertFailureHandler and the library never changes it; only tests
// include this header, to show what a handler that carries on does.
extern AssertFailureHandlerFunction AssertFailureHandler;

}  // namespace Ledgerkite
