#pragma once

#include <cstdint>
#include <vector>

#include "model/ByteView.h"

namespace Ledgerkite {

// The zlib streams metafile BLIPs store their bytes in.
class MetafileCompression {
public:
    static std::vector<uint8_t> Deflate(ByteView bytes);
    // False when the stream is damaged or would give more than nMaxSize bytes;
    // inflating stops soon after that bound, so a small stream cannot claim
    // more memory than nMaxSize.
    static bool Inflate(ByteView deflated, uint32_t nMaxSize, std::vector<uint8_t>* pBytes);
};

}  // namespace Ledgerkite
