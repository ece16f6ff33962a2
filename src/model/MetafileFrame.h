#pragma once

#include <cstdint>

namespace Ledgerkite {

// Where a metafile picture (EMF, WMF, PICT) draws: the clipping rectangle of
// its records and its size in EMUs, kept from the file that held the picture
// so that a save hands them back to the readers that place the picture by them.
struct MetafileFrame {
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nRight = 0;
    int32_t nBottom = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
};

}  // namespace Ledgerkite
