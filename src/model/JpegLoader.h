#pragma once

#include <cstdint>
#include <memory>

#include "model/ImageInfo.h"

struct jpeg_common_struct;

namespace Ledgerkite {

// Decodes a JPEG with libjpeg to tell whether the bytes are an image that can
// be placed, and how large it is.
class JpegLoader {
public:
    JpegLoader() = default;

    // The loader's ImageInfo, without pixels, or NULL when the decoder reports
    // an error; its warnings (such as data that ends inside the scan) do not
    // stop it. The whole image is decoded, one row at a time. Each call
    // replaces the previous result.
    const ImageInfo* Load(const uint8_t* pData, uint32_t nSize);

    // libjpeg's error exit: jumps back to the guarded call that failed.
    static void ErrorExit(jpeg_common_struct* pInfo);

private:
    std::unique_ptr<ImageInfo> m_pImageInfo;
};

}  // namespace Ledgerkite
