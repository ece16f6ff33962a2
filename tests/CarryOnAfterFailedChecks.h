#pragma once

#include <cstdint>

#include "model/AssertFailureHandler.h"

namespace TestSupport {

// Lets failed checks carry on for the life of the object, counting them, to
// show that code stops on its own after a failed check instead of reading on.
class CarryOnAfterFailedChecks {
public:
    CarryOnAfterFailedChecks()
    {
        s_nFailedChecks = 0;
        Ledgerkite::AssertFailureHandler = &CarryOn;
    }
    ~CarryOnAfterFailedChecks()
    {
        Ledgerkite::AssertFailureHandler = Ledgerkite::DefaultAssertFailureHandler;
    }
    CarryOnAfterFailedChecks(const CarryOnAfterFailedChecks&) = delete;
    CarryOnAfterFailedChecks& operator=(const CarryOnAfterFailedChecks&) = delete;

    int GetFailedChecks() const { return s_nFailedChecks; }

private:
    static int CarryOn(const char*, const char*, const char*, uint32_t)
    {
        ++s_nFailedChecks;
        return 1;
    }
    static inline int s_nFailedChecks = 0;
};

}  // namespace TestSupport
