#pragma once

#include <cstdint>
#include <vector>

#include "model/MetafileFrame.h"

namespace Ledgerkite {

// One picture of a save: its format (a Picture::FORMAT_ value) and the bytes
// borrowed from the Picture, which must outlive the save. A metafile also
// carries its frame and its bytes deflated as its BLIP stores them, made once
// when it joins the save, so the drawing group is sized and built from the
// same bytes.
struct PictureEntry {
    int32_t nFormat = 0;
    const uint8_t* pData = nullptr;
    uint32_t nDataSize = 0;
    MetafileFrame metafileFrame;
    std::vector<uint8_t> deflatedData;
};

}  // namespace Ledgerkite
