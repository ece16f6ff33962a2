#pragma once

#include <cstdint>

namespace Ledgerkite {

// Where a picture lies on a worksheet in the model's pixels: its first
// column and row, its offset into them and its size.
struct PicturePlace {
    uint16_t nColumn;
    uint16_t nSubX;
    uint16_t nWidth;
    uint16_t nRow;
    uint16_t nSubY;
    uint16_t nHeight;
};

}  // namespace Ledgerkite
