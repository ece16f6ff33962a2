#pragma once

#include <cstdint>

namespace Ledgerkite {

// Values and layouts of BIFF8 structures that several record classes share.
struct BiffStructure {
    // ot of an OBJ record's FtCmo: the kind of worksheet object.
    static constexpr int OBJ_TYPE_CHART = 5;
    static constexpr int OBJ_TYPE_PICTURE = 8;

#pragma pack(push, 1)
    // The XF index of one cell in a run of blank cells.
    struct IXFCell {
        uint16_t ixfe;
    };
#pragma pack(pop)
};

}  // namespace Ledgerkite
