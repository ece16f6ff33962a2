#pragma once

#include <cstdint>
#include <vector>

namespace ImageFixtures {

// A PNG of the given size, encoded with LodePNG from a gradient.
std::vector<uint8_t> MakePng(unsigned nWidth, unsigned nHeight);

// A baseline JPEG of the given size with 1 (grey) or 3 (RGB) components,
// encoded with libjpeg from a gradient.
std::vector<uint8_t> MakeJpeg(unsigned nWidth, unsigned nHeight, int nNumComponent);

// Rewrites the size in a PNG's IHDR chunk and its CRC, leaving a header any
// decoder reads but whose pixel data no longer matches.
void SetPngHeaderSize(std::vector<uint8_t>& png, uint32_t nWidth, uint32_t nHeight);

// The first segment of a JPEG with the marker (0xC0 for the baseline frame,
// 0xDA for the start of scan): its two marker bytes, length and contents.
std::vector<uint8_t> JpegSegment(const std::vector<uint8_t>& jpeg, uint8_t nMarker);

// Rewrites the size in a baseline JPEG's frame header, so the scan data that
// follows covers only part of the image the header claims.
void SetJpegFrameSize(std::vector<uint8_t>& jpeg, uint16_t nWidth, uint16_t nHeight);

// An EMF of a header, nRectangles rectangles and the end record (88 + 24 ×
// nRectangles + 20 bytes), drawing in a 100 × 50 device-unit box.
std::vector<uint8_t> MakeEmf(unsigned nRectangles);

// A WMF without placeable header: the header, window origin and extent,
// nRectangles rectangles and the end record.
std::vector<uint8_t> MakeWmf(unsigned nRectangles);

// A 24-bit DIB (BITMAPINFOHEADER and bottom-up rows, no file header) of a
// gradient.
std::vector<uint8_t> MakeDib(unsigned nWidth, unsigned nHeight);

}  // namespace ImageFixtures
