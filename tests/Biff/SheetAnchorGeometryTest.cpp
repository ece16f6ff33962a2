// The conversion between a picture's place in pixels and its cell anchor:
// each way against the same sizes, one is the other's inverse, hidden lines
// (size 0) included.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Biff/SheetAnchorGeometry.h"

using namespace Ledgerkite;

namespace {

std::vector<uint16_t> Fields(const PicturePlace& place)
{
    return {place.nColumn, place.nSubX, place.nWidth, place.nRow, place.nSubY, place.nHeight};
}

std::vector<uint16_t> Fields(const SheetAnchor& anchor)
{
    return {anchor.colL, anchor.dxL, anchor.rwT, anchor.dyT, anchor.colR, anchor.dxR, anchor.rwB, anchor.dyB};
}

}  // namespace

// Every place whose offsets lie inside their line comes back whole; no line
// is larger than its parts (1024 across, 256 down), so no rounding is lost.
TEST(SheetAnchorGeometry, FromAnchorUndoesToAnchor)
{
    const std::map<uint16_t, uint16_t> widths{{1, 0}, {2, 100}, {3, 0}, {4, 10}, {255, 7}};
    const std::map<uint16_t, uint16_t> heights{{1, 0}, {2, 45}, {3, 0}, {4, 1}};
    const SheetAnchorGeometry geometry(widths, heights);
    auto SizeOf = [](const std::map<uint16_t, uint16_t>& sizes, uint16_t nLine, uint16_t nDefault) {
        const auto it = sizes.find(nLine);
        return it == sizes.end() ? nDefault : it->second;
    };
    unsigned nChecked = 0;
    for (const uint16_t nColumn : {0, 1, 2, 3, 4, 5, 254}) {
        for (const uint16_t nSubX : {0, 1, 9, 10, 63, 100}) {
            if (nSubX > SizeOf(widths, nColumn, 64))
                continue;
            for (const uint16_t nWidth : {0, 1, 54, 64, 100, 500}) {
                for (const uint16_t nRow : {0, 1, 2, 3, 4, 60000}) {
                    for (const uint16_t nSubY : {0, 1, 19, 45}) {
                        if (nSubY > SizeOf(heights, nRow, 20))
                            continue;
                        for (const uint16_t nHeight : {0, 1, 20, 45, 300}) {
                            const PicturePlace place{nColumn, nSubX, nWidth, nRow, nSubY, nHeight};
                            // Column 254's pictures wider than the last columns stop at the last.
                            if (nColumn == 254 && nWidth > 64 - nSubX + 7)
                                continue;
                            const SheetAnchor anchor = geometry.ToAnchor(place);
                            ASSERT_EQ(Fields(geometry.FromAnchor(anchor)), Fields(place))
                                << "anchor " << ::testing::PrintToString(Fields(anchor));
                            ++nChecked;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(nChecked, 3000u);
}

TEST(SheetAnchorGeometry, HiddenLinesTakeNoRoomEitherWay)
{
    // Column 1 and row 1 hidden: a picture from A1 across them to 32 pixels
    // into column C and 10 into row 3.
    SheetAnchorGeometry geometry({{1, 0}}, {{1, 0}});
    const SheetAnchor anchor = geometry.ToAnchor(PicturePlace{0, 0, 96, 0, 0, 30});
    EXPECT_EQ(Fields(anchor), (std::vector<uint16_t>{0, 0, 0, 0, 2, 512, 2, 128}));
    // Shown again, the lines take their room, and the same anchor covers it.
    geometry.ChangeColumnWidth(1, 0, 64);
    geometry.ChangeRowHeight(1, 0, 20);
    EXPECT_EQ(Fields(geometry.FromAnchor(anchor)), (std::vector<uint16_t>{0, 0, 160, 0, 0, 50}));
    // An offset into a hidden line is 0 both ways.
    const SheetAnchorGeometry hidden({{5, 0}}, {{7, 0}});
    EXPECT_EQ(Fields(hidden.ToAnchor(PicturePlace{5, 30, 10, 7, 8, 10})),
              (std::vector<uint16_t>{5, 0, 7, 0, 6, 160, 8, 128}));
    EXPECT_EQ(Fields(hidden.FromAnchor(SheetAnchor{5, 512, 7, 128, 6, 160, 8, 128})),
              (std::vector<uint16_t>{5, 0, 10, 7, 0, 10}));
}
