#pragma once

#include <cstdint>
#include <vector>

namespace Ledgerkite {

// What decoding an image tells: its size, its number of components and, from
// PngLoader, the pixels (rows top to bottom, components interleaved).
// JpegLoader decodes row by row into one reused row and keeps no pixels.
struct ImageInfo {
    // Width × height × components, computed in 64 bits so it cannot wrap.
    uint64_t GetPixelByteCount() const { return static_cast<uint64_t>(nWidth) * nHeight * nNumComponent; }

    uint16_t nWidth = 0;
    uint16_t nHeight = 0;
    uint8_t nNumComponent = 0;
    std::vector<uint8_t> pixelByteVector;
};

}  // namespace Ledgerkite
