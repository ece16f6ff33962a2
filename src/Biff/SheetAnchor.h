#pragma once

#include <cstdint>

namespace Ledgerkite {

// A picture's two corners on a worksheet: the column and row of each with the
// offset into them, dx in 1/1024 of the column's width, dy in 1/256 of the
// row's height. The fields are laid out as the client anchor of a shape
// stores them after its flags.
#pragma pack(push, 1)
struct SheetAnchor {
    uint16_t colL;
    uint16_t dxL;
    uint16_t rwT;
    uint16_t dyT;
    uint16_t colR;
    uint16_t dxR;
    uint16_t rwB;
    uint16_t dyB;
};
#pragma pack(pop)

}  // namespace Ledgerkite
