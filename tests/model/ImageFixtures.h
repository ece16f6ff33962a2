#pragma once

#include <cstdint>
#include <vector>

namespace ImageFixtures {

// A PNG of the given size, encoded with LodePNG from a gradient.
std::vector<uint8_t> MakePng(unsigned nWidth, unsigned nHeight);

// A baseline JPEG of the given size with 1 (grey) or 3 (RGB) components,
// encoded with libjpeg from a gradient.
std::vector<uint8_t> MakeJpeg(unsigned nWidth, unsigned nHeight, int nNumComponent);

// Rewrites the width in a PNG's IHDR chunk and its CRC, leaving a header any
// decoder reads but whose pixel data no longer matches.
void SetPngHeaderWidth(std::vector<uint8_t>& png, uint32_t nWidth);

}  // namespace ImageFixtures
