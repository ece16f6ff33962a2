/*
 * Builds small PNG and JPEG images in memory and edits their headers, so that loader tests need no
 * image files. The Make functions encode a computed pattern; the Set functions then overwrite the
 * size fields in place, leaving the pixel data as it was. The JPEG helpers find their segment by
 * scanning for its marker, and throw when it is absent.
 */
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
    // The cast keeps the low 8 bits, so the pattern repeats after 256 bytes.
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
    // Given a null buffer and size 0, libjpeg allocates the output with malloc and grows it as
    // needed; the caller has to free it.
    jpeg_mem_dest(&compress, &pOutput, &nOutputSize);
    compress.image_width = nWidth;
    compress.image_height = nHeight;
    compress.input_components = nNumComponent;
    compress.in_color_space = nNumComponent == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so the input fields must be set before this call.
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
    // The size and pointer are final only after jpeg_finish_compress, and the bytes must be copied
    // before the free below.
    std::vector<uint8_t> jpeg(pOutput, pOutput + nOutputSize);
    jpeg_destroy_compress(&compress);
    std::free(pOutput);
    return jpeg;
}

void SetPngHeaderSize(std::vector<uint8_t>& png, uint32_t nWidth, uint32_t nHeight)
{
    // Signature (8), IHDR length (4) and type (4), then the big-endian width and height.
    const size_t nWidthOffset = 16;
    for (int i = 0; i < 4; ++i) {
        // Takes the highest byte first: 70000 is 0x00011170 and is stored as 00 01 11 70.
        png.at(nWidthOffset + i) = static_cast<uint8_t>(nWidth >> (24 - 8 * i));
        png.at(nWidthOffset + 4 + i) = static_cast<uint8_t>(nHeight >> (24 - 8 * i));
    }
    // The chunk starts at its length field, right after the 8-byte signature. Without a new CRC a
    // decoder would refuse the chunk before looking at the size.
    lodepng_chunk_generate_crc(png.data() + 8);
}

namespace {

// Offset of the first segment with the marker; the fixtures' own JPEGs always have one.
size_t FindJpegSegment(const std::vector<uint8_t>& jpeg, uint8_t nMarker)
{
    // Stops three bytes early so that the two length bytes after a match can be read.
    for (size_t i = 0; i + 3 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == nMarker)
            return i;
    }
    throw std::runtime_error("JPEG segment not found");
}

}  // namespace

std::vector<uint8_t> JpegSegment(const std::vector<uint8_t>& jpeg, uint8_t nMarker)
{
    const size_t nStart = FindJpegSegment(jpeg, nMarker);
    // The stored length counts its own two bytes but not the marker, so a segment takes 2 +
    // nLength bytes. For a start of scan this covers the scan header, not the compressed data
    // behind it.
    const size_t nLength = static_cast<size_t>(jpeg[nStart + 2]) << 8 | jpeg[nStart + 3];
    if (nStart + 2 + nLength > jpeg.size())
        throw std::runtime_error("JPEG segment cut short");
    return std::vector<uint8_t>(jpeg.begin() + nStart, jpeg.begin() + nStart + 2 + nLength);
}

void SetJpegFrameSize(std::vector<uint8_t>& jpeg, uint16_t nWidth, uint16_t nHeight)
{
    // Marker (2), length (2), precision (1), then the big-endian height and width.
    const size_t nStart = FindJpegSegment(jpeg, 0xC0);
    // The offsets count from the marker, with height before width, the reverse of the order in a
    // PNG header.
    jpeg.at(nStart + 5) = static_cast<uint8_t>(nHeight >> 8);
    jpeg.at(nStart + 6) = static_cast<uint8_t>(nHeight);
    jpeg.at(nStart + 7) = static_cast<uint8_t>(nWidth >> 8);
    jpeg.at(nStart + 8) = static_cast<uint8_t>(nWidth);
}

}  // namespace ImageFixtures
