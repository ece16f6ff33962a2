#include "model/JpegLoader.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace Ledgerkite {

namespace {

struct JpegErrorManager {
    jpeg_error_mgr manager;  // first, so libjpeg's err pointer is this object
    std::jmp_buf jumpBuffer;
};

void IgnoreMessage(j_common_ptr)
{
}

// The decompress object and its error manager, destroyed on every way out of
// Load (jpeg_destroy_decompress is harmless on an object never created).
struct JpegDecompression {
    JpegDecompression()
    {
        decompress.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = JpegLoader::ErrorExit;
        error.manager.output_message = IgnoreMessage;
    }
    ~JpegDecompression() { jpeg_destroy_decompress(&decompress); }
    JpegDecompression(const JpegDecompression&) = delete;
    JpegDecompression& operator=(const JpegDecompression&) = delete;

    jpeg_decompress_struct decompress{};
    JpegErrorManager error{};
};

// The two guarded steps. An error inside libjpeg longjmps back to their
// setjmp, so they hold no object with a destructor and call nothing that can
// throw; everything C++ (allocation included) happens between them.
bool StartDecompress(jpeg_decompress_struct* pDecompress, JpegErrorManager* pError, const uint8_t* pData,
                     uint32_t nSize)
{
    if (setjmp(pError->jumpBuffer) != 0)
        return false;
    jpeg_create_decompress(pDecompress);
    jpeg_mem_src(pDecompress, pData, nSize);
    if (jpeg_read_header(pDecompress, TRUE) != JPEG_HEADER_OK)
        return false;
    return jpeg_start_decompress(pDecompress) == TRUE;
}

// Every row lands in the same buffer: only the decode's verdict and the
// size are kept, so a header claiming 65500 x 65500 pixels costs one row of
// memory here, not gigabytes.
bool ReadScanlines(jpeg_decompress_struct* pDecompress, JpegErrorManager* pError, uint8_t* pRowBuffer)
{
    if (setjmp(pError->jumpBuffer) != 0)
        return false;
    JSAMPROW pRow = pRowBuffer;
    while (pDecompress->output_scanline < pDecompress->output_height) {
        // The memory source never suspends; a row not delivered would loop forever.
        if (jpeg_read_scanlines(pDecompress, &pRow, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(pDecompress);
    return true;
}

}  // namespace

void JpegLoader::ErrorExit(jpeg_common_struct* pInfo)
{
    (*pInfo->err->output_message)(pInfo);
    std::longjmp(reinterpret_cast<JpegErrorManager*>(pInfo->err)->jumpBuffer, 1);
}

const ImageInfo* JpegLoader::Load(const uint8_t* pData, uint32_t nSize)
{
    m_pImageInfo.reset();

    JpegDecompression decompression;
    jpeg_decompress_struct& decompress = decompression.decompress;
    if (!StartDecompress(&decompress, &decompression.error, pData, nSize))
        return nullptr;

    // libjpeg keeps dimensions within JPEG_MAX_DIMENSION (65500), so they fit 16 bits.
    std::unique_ptr<ImageInfo> pImageInfo(new ImageInfo());
    pImageInfo->nWidth = static_cast<uint16_t>(decompress.output_width);
    pImageInfo->nHeight = static_cast<uint16_t>(decompress.output_height);
    pImageInfo->nNumComponent = static_cast<uint8_t>(decompress.output_components);
    std::vector<uint8_t> rowBuffer(static_cast<size_t>(pImageInfo->nWidth) * pImageInfo->nNumComponent);
    if (!ReadScanlines(&decompress, &decompression.error, rowBuffer.data()))
        return nullptr;

    m_pImageInfo = std::move(pImageInfo);
    return m_pImageInfo.get();
}

}  // namespace Ledgerkite
