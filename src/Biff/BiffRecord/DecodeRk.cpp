#include "Biff/BiffRecord/DecodeRk.h"

#include <cstring>

namespace Ledgerkite {

namespace {

const uint32_t RK_X100 = 0x00000001;
const uint32_t RK_INT = 0x00000002;
const uint32_t RK_FLAG_BITS = RK_X100 | RK_INT;

// Bits 2-31 as a signed 30-bit integer. The sign is extended by hand rather
// than by shifting a negative int32, so the result does not depend on how the
// compiler shifts signed values.
double DecodeRkInteger(uint32_t nRk)
{
    int64_t nValue = nRk >> 2;
    if (nRk & 0x80000000u)
        nValue -= int64_t(1) << 30;
    return static_cast<double>(nValue);
}

double DecodeRkDouble(uint32_t nRk)
{
    const uint64_t nBits = uint64_t(nRk & ~RK_FLAG_BITS) << 32;
    double fValue;
    std::memcpy(&fValue, &nBits, sizeof(fValue));
    return fValue;
}

}  // namespace

double DecodeRk(uint32_t nRk)
{
    const double fValue = (nRk & RK_INT) ? DecodeRkInteger(nRk) : DecodeRkDouble(nRk);
    // A division, not a multiplication by 0.01, so 1 and 100 give exactly 0.01 and 1.
    return (nRk & RK_X100) ? fValue / 100.0 : fValue;
}

}  // namespace Ledgerkite
