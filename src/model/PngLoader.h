#pragma once

#include <cstdint>
#include <memory>

#include "model/ImageInfo.h"

namespace Ledgerkite {

// Decodes a PNG to 8-bit RGBA to tell whether the bytes are an image that can
// be placed, and how large it is.
class PngLoader {
public:
    PngLoader() = default;

    // The loader's ImageInfo (4 components), or NULL when the bytes are no PNG
    // the decoder accepts. Each call replaces the previous result. A PNG wider
    // or taller than 65535 pixels fails a check, from its header alone.
    const ImageInfo* Load(const uint8_t* pData, uint32_t nSize);

private:
    std::unique_ptr<ImageInfo> m_pImageInfo;
};

}  // namespace Ledgerkite
