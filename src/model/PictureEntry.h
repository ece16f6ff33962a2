#pragma once

#include <cstdint>

namespace Ledgerkite {

// One picture of a save: its format (a Picture::FORMAT_ value) and the bytes
// borrowed from the Picture, which must outlive the save.
struct PictureEntry {
    int32_t nFormat;
    const uint8_t* pData;
    uint32_t nDataSize;
};

}  // namespace Ledgerkite
