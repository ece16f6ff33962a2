#include "ImageFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <lodepng.h>

namespace ImageFixtures {

std::vector<uint8_t> MakePng(unsigned nWidth, unsigned nHeight)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(nWidth) * nHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    std::vector<unsigned char> png;
    if (lodepng::encode(png, pixels, nWidth, nHeight) != 0)
        throw std::runtime_error("lodepng::encode failed");
    return std::vector<uint8_t>(png.begin(), png.end());
}

std::vector<uint8_t> MakeJpeg(unsigned nWidth, unsigned nHeight, int nNumComponent)
{
    jpeg_compress_struct compress;
    jpeg_error_mgr error;
    compress.err = jpeg_std_error(&error);
    jpeg_create_compress(&compress);
    unsigned char* pOutput = nullptr;
    unsigned long nOutputSize = 0;
    jpeg_mem_dest(&compress, &pOutput, &nOutputSize);
    compress.image_width = nWidth;
    compress.image_height = nHeight;
    compress.input_components = nNumComponent;
    compress.in_color_space = nNumComponent == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&compress);
    jpeg_start_compress(&compress, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(nWidth) * nNumComponent);
    while (compress.next_scanline < compress.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>(i * 5 + compress.next_scanline * 3);
        JSAMPROW pRow = row.data();
        jpeg_write_scanlines(&compress, &pRow, 1);
    }
    jpeg_finish_compress(&compress);
    std::vector<uint8_t> jpeg(pOutput, pOutput + nOutputSize);
    jpeg_destroy_compress(&compress);
    std::free(pOutput);
    return jpeg;
}

void SetPngHeaderWidth(std::vector<uint8_t>& png, uint32_t nWidth)
{
    // Signature (8), IHDR length (4) and type (4), then the big-endian width.
    const size_t nWidthOffset = 16;
    for (int i = 0; i < 4; ++i)
        png.at(nWidthOffset + i) = static_cast<uint8_t>(nWidth >> (24 - 8 * i));
    lodepng_chunk_generate_crc(png.data() + 8);
}

}  // namespace ImageFixtures
