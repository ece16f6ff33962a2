/*
 * Pins the conversions between pixels and the units of the file for column widths, row heights and
 * font heights. Each test runs a table of input and expected output through one direction, with
 * values on both sides of the points where rounding or clamping sets in.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "Biff/FileUnits.h"

using namespace Ledgerkite;

namespace {

struct UnitCase {
    uint32_t nIn;
    uint32_t nOut;
};

}  // namespace

// The division truncates: 100 px gives 3657.1 and so 3657. 1786 px would be 65316 and is the first
// width to be clamped to 65280.
TEST(FileUnits, ColumnWidthsInCharacterUnitsClampAtTheWidestColumn)
{
    // px x 65426 / 1789; 2000 px would be 73141.
    for (const UnitCase& c : {UnitCase{0, 0},
                              {1, 36},
                              {64, 2340},
                              {100, 3657},
                              {1785, 65279},
                              {1786, 65280},
                              {2000, 65280},
                              {65535, 65280}})
        EXPECT_EQ(FileUnits::ToColumnWidth(static_cast<uint16_t>(c.nIn)), c.nOut) << c.nIn;
}

// 18 gives 64915 / 65426, so 0, and 19 gives 66704 / 65426, so 1. The clamped 65280 comes back as
// 1785 px.
TEST(FileUnits, ColumnWidthsReadBackRounded)
{
    // (coldx x 1789 + 32713) / 65426.
    for (const UnitCase& c :
         {UnitCase{0, 0}, {2340, 64}, {3657, 100}, {18, 0}, {19, 1}, {65280, 1785}, {65535, 1792}})
        EXPECT_EQ(FileUnits::FromColumnWidth(static_cast<uint16_t>(c.nIn)), c.nOut) << c.nIn;
}

TEST(FileUnits, RowHeightsInTwipsClampAtTheTallestRow)
{
    // One pixel is 15 twips: 546 px is 8190, while 547 px would be 8205 and stops at 8192.
    for (const UnitCase& c :
         {UnitCase{0, 0}, {1, 15}, {20, 300}, {546, 8190}, {547, 8192}, {600, 8192}, {65535, 8192}})
        EXPECT_EQ(FileUnits::ToRowHeight(static_cast<uint16_t>(c.nIn)), c.nOut) << c.nIn;
}

TEST(FileUnits, RowHeightsReadBackRoundedWithoutTheFlagBit)
{
    // (miyRw x 546 + 4095) / 8190, bit 15 a flag.
    for (const UnitCase& c : {UnitCase{300, 20},
                              {450, 30},
                              {0, 0},
                              {7, 0},
                              {8, 1},
                              {8192, 546},
                              {0x8000 | 300, 20},
                              {0xFFFF, 2184}})
        EXPECT_EQ(FileUnits::FromRowHeight(static_cast<uint16_t>(c.nIn)), c.nOut) << c.nIn;
}

// Reading truncates here instead of rounding: 164 / 15 is still 10. 4095 / 15 would be 273, so the
// result stops at 255.
TEST(FileUnits, FontHeightsInTwipsReadBackSaturatingAtTheLargestSize)
{
    EXPECT_EQ(FileUnits::TWIPS_PER_PIXEL, 15u);
    EXPECT_EQ(FileUnits::ToFontHeight(10), 150);
    EXPECT_EQ(FileUnits::ToFontHeight(255), 3825);
    for (const UnitCase& c :
         {UnitCase{150, 10}, {164, 10}, {165, 11}, {3825, 255}, {3839, 255}, {4095, 255}, {0xFFFF, 255}})
        EXPECT_EQ(FileUnits::FromFontHeight(static_cast<uint16_t>(c.nIn)), c.nOut) << c.nIn;
}
