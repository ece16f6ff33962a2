#pragma once

#include <cstdint>

namespace Ledgerkite {

// The number an RK value of RK and MULRK records stands for: bit 1 (fInt)
// chooses a signed 30-bit integer in bits 2-31 over the high 32 bits of a
// double, and bit 0 (fX100) divides the result by 100.
double DecodeRk(uint32_t nRk);

}  // namespace Ledgerkite
