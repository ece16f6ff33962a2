#pragma once

namespace Ledgerkite {

// Values of BIFF8 structures that several record classes share.
struct BiffStructure {
    // ot of an OBJ record's FtCmo: the kind of worksheet object.
    static constexpr int OBJ_TYPE_CHART = 5;
    static constexpr int OBJ_TYPE_PICTURE = 8;
};

}  // namespace Ledgerkite
