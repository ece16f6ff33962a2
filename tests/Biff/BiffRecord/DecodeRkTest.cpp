#include <cstdint>

#include <gtest/gtest.h>

#include "Biff/BiffRecord/DecodeRk.h"

using namespace Ledgerkite;

namespace {

struct RkCase {
    uint32_t nRk;
    double fExpected;
};

const RkCase RK_CASES[] = {
    {0x3FF00000, 1.0},           // the high half of the double 1.0
    {0x3FF00001, 0.01},          // the same divided by 100
    {0x00000192, 100.0},         // integer 100
    {0x00000193, 1.0},           // integer 100 divided by 100
    {0xFFFFFFFE, -1.0},          // integer -1: the sign comes from bit 31
    {0xFFFFF063, -10.0},         // integer -1000 divided by 100
    {0x7FFFFFFE, 536870911.0},   // the largest 30-bit integer
    {0x80000002, -536870912.0},  // the smallest
    {0xC0240000, -10.0},         // the high half of the double -10.0
    {0x00000000, 0.0},
};

}  // namespace

TEST(DecodeRk, DecodesIntegersAndDoublesWithAndWithoutTheFactor100)
{
    for (const RkCase& rkCase : RK_CASES)
        EXPECT_EQ(rkCase.fExpected, DecodeRk(rkCase.nRk)) << std::hex << rkCase.nRk;
}
