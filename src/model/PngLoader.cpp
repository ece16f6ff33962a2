/*
 * Reads the PNG header, checks the dimensions, then decodes all pixels to RGBA and keeps them in
 * an ImageInfo owned by the loader. The result is stored only after every step has succeeded, so a
 * failed load leaves the loader empty.
 */
#include "model/PngLoader.h"

#include <vector>

#include <lodepng.h>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

namespace {

const unsigned MAX_DIMENSION = 65535;
const uint8_t NUM_RGBA_COMPONENT = 4;
const char* const PIXEL_COUNT_CHECK =
    "imageByteVector.size() == m_pImageInfo->nWidth*m_pImageInfo->nHeight*m_pImageInfo->nNumComponent";

}  // namespace

const ImageInfo* PngLoader::Load(const uint8_t* pData, uint32_t nSize)
{
    // Invalidates the pointer returned by the previous call, even if this load fails.
    m_pImageInfo.reset();

    // The header alone tells whether the size fits 16 bits; refusing here
    // spares decoding gigabytes of pixels only to fail afterwards.
    unsigned nWidth = 0;
    unsigned nHeight = 0;
    lodepng::State state;
    if (lodepng_inspect(&nWidth, &nHeight, &state, pData, nSize) != 0)
        return nullptr;
    LK_ASSERT_TEXT(nWidth <= MAX_DIMENSION && nHeight <= MAX_DIMENSION, PIXEL_COUNT_CHECK);

    std::vector<unsigned char> imageByteVector;
    if (lodepng::decode(imageByteVector, nWidth, nHeight, pData, nSize, LCT_RGBA, 8) != 0)
        return nullptr;

    std::unique_ptr<ImageInfo> pImageInfo(new ImageInfo());
    pImageInfo->nWidth = static_cast<uint16_t>(nWidth);
    pImageInfo->nHeight = static_cast<uint16_t>(nHeight);
    pImageInfo->nNumComponent = NUM_RGBA_COMPONENT;
    // Four bytes per pixel are expected, so a 3 x 2 image must give 24. The dimensions are tested
    // again because decode wrote them anew.
    LK_ASSERT_TEXT(nWidth <= MAX_DIMENSION && nHeight <= MAX_DIMENSION &&
                       imageByteVector.size() == pImageInfo->GetPixelByteCount(),
                   PIXEL_COUNT_CHECK);
    // Swapping hands over the pixel buffer without copying it.
    pImageInfo->pixelByteVector.swap(imageByteVector);
    m_pImageInfo = std::move(pImageInfo);
    return m_pImageInfo.get();
}

}  // namespace Ledgerkite
