#pragma once

#include <cstdint>

#include "model/ByteView.h"
#include "model/MetafileFrame.h"
#include "model/MutableByteView.h"

namespace Ledgerkite {

// The 34 bytes a metafile BLIP holds behind its identifiers: the size of the
// metafile, its frame (rcBounds, then ptSize in EMUs), the size of the bytes
// stored behind the header, and how they are stored.
struct OfficeArtMetafileHeader {
    static constexpr uint32_t SIZE = 34;
    static constexpr uint8_t COMPRESSION_DEFLATE = 0x00;
    static constexpr uint8_t COMPRESSION_NONE = 0xFE;
    static constexpr uint8_t FILTER_NONE = 0xFE;

    uint32_t cbSize = 0;
    MetafileFrame frame;
    uint32_t cbSave = 0;
    uint8_t compression = COMPRESSION_NONE;
    uint8_t filter = FILTER_NONE;

    // The view holds at least SIZE bytes.
    static OfficeArtMetafileHeader Read(ByteView view);
    void Write(MutableByteView view) const;
};

}  // namespace Ledgerkite
