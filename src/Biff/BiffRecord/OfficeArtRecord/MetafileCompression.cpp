/*
 * Wraps LodePNG's zlib calls, deflating without a limit and inflating under the caller's size
 * bound.
 */
#include "Biff/BiffRecord/OfficeArtRecord/MetafileCompression.h"

#include <lodepng.h>

#include "model/ReportAssertFailure.h"

namespace Ledgerkite {

std::vector<uint8_t> MetafileCompression::Deflate(ByteView bytes)
{
    std::vector<uint8_t> deflated;
    const unsigned nError = lodepng::compress(deflated, bytes.GetData(), bytes.GetSize());
    LK_ASSERT(nError == 0);
    return deflated;
}

bool MetafileCompression::Inflate(ByteView deflated, uint32_t nMaxSize, std::vector<uint8_t>* pBytes)
{
    // LodePNG appends to the vector it gets, so bytes from an earlier use must go first.
    pBytes->clear();
    // LodePNG takes a bound of 0 for none at all.
    if (nMaxSize == 0)
        return true;
    LodePNGDecompressSettings settings;
    lodepng_decompress_settings_init(&settings);
    settings.max_output_size = nMaxSize;
    const unsigned nError = lodepng::decompress(*pBytes, deflated.GetData(), deflated.GetSize(), settings);
    // Output can pass the bound before inflating stops, hence the second size test.
    return nError == 0 && pBytes->size() <= nMaxSize;
}

}  // namespace Ledgerkite
