/*
 * Builds small images in memory for the model tests: PNG through LodePNG, JPEG through libjpeg,
 * and EMF, WMF and DIB data written field by field. The makers return byte vectors the caller
 * owns, filled from position alone, so no test depends on an image file. SetPngHeaderSize and
 * SetJpegFrameSize patch a finished image in place, for tests that need a header at odds with its
 * data, and JpegSegment copies one piece out of a JPEG. The Put helpers append little-endian
 * values for the metafile and DIB formats, whereas the PNG and JPEG patches write big-endian ones.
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
    // The cast comes first so that the product is formed in size_t, not in unsigned. Four bytes
    // per pixel match the 8-bit RGBA that lodepng::encode assumes by default.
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
    // The error manager must be in place before jpeg_create_compress, which can already report
    // through it. The standard one ends the process on a fatal error, so a failed encode does not
    // come back as an exception.
    compress.err = jpeg_std_error(&error);
    jpeg_create_compress(&compress);
    // Given a null buffer and size 0, jpeg_mem_dest allocates the output itself and enlarges it as
    // needed.
    unsigned char* pOutput = nullptr;
    unsigned long nOutputSize = 0;
    jpeg_mem_dest(&compress, &pOutput, &nOutputSize);
    compress.image_width = nWidth;
    compress.image_height = nHeight;
    compress.input_components = nNumComponent;
    // Must be set before jpeg_set_defaults, which derives the file's colour space from it. A count
    // other than 1 is taken as RGB, so callers pass 1 or 3.
    compress.in_color_space = nNumComponent == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&compress);
    jpeg_start_compress(&compress, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(nWidth) * nNumComponent);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and serves as the row
    // number in the gradient: byte 3 of row 2 is 3 * 5 + 2 * 3 = 21.
    while (compress.next_scanline < compress.image_height) {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>(i * 5 + compress.next_scanline * 3);
        JSAMPROW pRow = row.data();
        jpeg_write_scanlines(&compress, &pRow, 1);
    }
    // Flushes the last bytes and stores the final pOutput and nOutputSize, so the copy below has
    // to come after it.
    jpeg_finish_compress(&compress);
    std::vector<uint8_t> jpeg(pOutput, pOutput + nOutputSize);
    jpeg_destroy_compress(&compress);
    // jpeg_destroy_compress leaves the output buffer to the caller. It came from malloc, hence
    // free, and only after the copy.
    std::free(pOutput);
    return jpeg;
}

void SetPngHeaderSize(std::vector<uint8_t>& png, uint32_t nWidth, uint32_t nHeight)
{
    // Signature (8), IHDR length (4) and type (4), then the big-endian width and height.
    const size_t nWidthOffset = 16;
    for (int i = 0; i < 4; ++i) {
        // Highest byte first: 70000 is 0x00011170 and becomes 00 01 11 70. at() throws if the
        // vector is shorter than the header.
        png.at(nWidthOffset + i) = static_cast<uint8_t>(nWidth >> (24 - 8 * i));
        png.at(nWidthOffset + 4 + i) = static_cast<uint8_t>(nHeight >> (24 - 8 * i));
    }
    // The chunk begins at offset 8 with its length field. The CRC covers the sizes, so it is
    // computed after both are written; with a stale CRC a decoder could refuse the chunk before
    // looking at the size.
    lodepng_chunk_generate_crc(png.data() + 8);
}

namespace {

// Offset of the first segment with the marker; the fixtures' own JPEGs always have one.
size_t FindJpegSegment(const std::vector<uint8_t>& jpeg, uint8_t nMarker)
{
    // Stopping three bytes early leaves room for the two length bytes JpegSegment reads after the
    // marker.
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
    // The length counts its own two bytes but not the marker, hence the + 2 below: 00 11 means 17,
    // a segment of 19 bytes.
    const size_t nLength = static_cast<size_t>(jpeg[nStart + 2]) << 8 | jpeg[nStart + 3];
    if (nStart + 2 + nLength > jpeg.size())
        throw std::runtime_error("JPEG segment cut short");
    return std::vector<uint8_t>(jpeg.begin() + nStart, jpeg.begin() + nStart + 2 + nLength);
}

void SetJpegFrameSize(std::vector<uint8_t>& jpeg, uint16_t nWidth, uint16_t nHeight)
{
    // Marker (2), length (2), precision (1), then the big-endian height and width.
    const size_t nStart = FindJpegSegment(jpeg, 0xC0);
    // Height comes before width, the reverse of PNG, and there is no checksum to renew. A height
    // of 1000 is stored as 03 E8.
    jpeg.at(nStart + 5) = static_cast<uint8_t>(nHeight >> 8);
    jpeg.at(nStart + 6) = static_cast<uint8_t>(nHeight);
    jpeg.at(nStart + 7) = static_cast<uint8_t>(nWidth >> 8);
    jpeg.at(nStart + 8) = static_cast<uint8_t>(nWidth);
}

namespace {

// Appends the low 16 bits, low byte first; higher bits of nValue are dropped.
void PutUint16(std::vector<uint8_t>& bytes, uint32_t nValue)
{
    bytes.push_back(static_cast<uint8_t>(nValue));
    bytes.push_back(static_cast<uint8_t>(nValue >> 8));
}

void PutUint32(std::vector<uint8_t>& bytes, uint32_t nValue)
{
    // Low half first makes the whole value little-endian: 0x464D4520 is stored as 20 45 4D 46,
    // which reads " EMF".
    PutUint16(bytes, nValue & 0xFFFF);
    PutUint16(bytes, nValue >> 16);
}

// Overwrites bytes already written, without a range check: nOffset + 4 must not exceed the size.
void SetUint32(std::vector<uint8_t>& bytes, size_t nOffset, uint32_t nValue)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[nOffset + i] = static_cast<uint8_t>(nValue >> (8 * i));
}

}  // namespace

std::vector<uint8_t> MakeEmf(unsigned nRectangles)
{
    std::vector<uint8_t> emf;
    // EMR_HEADER: type, size, bounds, frame (0.01 mm), signature " EMF",
    // version, bytes, records, handles, reserved, no description or
    // palette, device size in pixels and millimetres.
    for (uint32_t nValue :
         {1u, 88u, 0u, 0u, 99u,   49u,   0u,   0u,  2645u, 1322u, 0x464D4520u, 0x10000u, 0u, 2u + nRectangles,
          1u, 0u,  0u, 0u, 1920u, 1080u, 508u, 285u})
        PutUint32(emf, nValue);
    // Each rectangle lies inside the one before: i = 1 gives left 2, top 1, right 97, bottom 48.
    // Left stays below right up to i = 24 (48 and 51).
    for (unsigned i = 0; i < nRectangles; ++i) {
        // EMR_RECTANGLE
        for (uint32_t nValue : {43u, 24u, 2u * i, i, 99u - 2u * i, 49u - i})
            PutUint32(emf, nValue);
    }
    // EMR_EOF
    for (uint32_t nValue : {14u, 20u, 0u, 16u, 20u})
        PutUint32(emf, nValue);
    // The total is known only now, so it replaces the 0 written as the header's thirteenth value,
    // at 12 * 4 = 48. One rectangle gives 88 + 24 + 20 = 132 bytes.
    SetUint32(emf, 48, static_cast<uint32_t>(emf.size()));
    return emf;
}

std::vector<uint8_t> MakeWmf(unsigned nRectangles)
{
    std::vector<uint8_t> wmf;
    // Counted in 16-bit words: header, two window records, rectangles, end record. Two rectangles
    // give 9 + 5 + 5 + 14 + 3 = 36 words, or 72 bytes. It must change along with the records
    // below.
    const uint32_t nWords = 9 + 5 + 5 + 7 * nRectangles + 3;
    // META_HEADER: memory metafile, 9-word header, version 3, size in
    // words, no objects, largest record 7 words, no members.
    for (uint32_t nValue : {1u, 9u, 0x0300u})
        PutUint16(wmf, nValue);
    PutUint32(wmf, nWords);
    PutUint16(wmf, 0);
    PutUint32(wmf, 7);
    PutUint16(wmf, 0);
    // META_SETWINDOWORG (0, 0) and META_SETWINDOWEXT (50 high, 100 wide).
    for (uint32_t nValue : {5u, 0u, 0x020Bu, 0u, 0u, 5u, 0u, 0x020Cu, 50u, 100u})
        PutUint16(wmf, nValue);
    for (unsigned i = 0; i < nRectangles; ++i) {
        // META_RECTANGLE: bottom, right, top, left.
        for (uint32_t nValue : {7u, 0u, 0x041Bu, 49u - i, 99u - 2u * i, i, 2u * i})
            PutUint16(wmf, nValue);
    }
    // META_EOF
    for (uint32_t nValue : {3u, 0u, 0u})
        PutUint16(wmf, nValue);
    return wmf;
}

std::vector<uint8_t> MakeDib(unsigned nWidth, unsigned nHeight)
{
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 =
    // 16.
    const uint32_t nRowSize = (nWidth * 3 + 3) / 4 * 4;
    std::vector<uint8_t> dib;
    // BITMAPINFOHEADER: size, width, height, one plane, 24 bits, no
    // compression, image size, 2835 pixels per metre, no palette.
    PutUint32(dib, 40);
    PutUint32(dib, nWidth);
    PutUint32(dib, nHeight);
    PutUint16(dib, 1);
    PutUint16(dib, 24);
    for (uint32_t nValue : {0u, nRowSize * nHeight, 2835u, 2835u, 0u, 0u})
        PutUint32(dib, nValue);
    // A positive height in the header means bottom-up rows, so y = 0 is the bottom one. Bytes past
    // nWidth * 3 are the padding and stay 0.
    for (unsigned y = 0; y < nHeight; ++y) {
        for (unsigned x = 0; x < nRowSize; ++x)
            dib.push_back(static_cast<uint8_t>(x < nWidth * 3 ? (x * 31 + y * 17) : 0));
    }
    return dib;
}

}  // namespace ImageFixtures
