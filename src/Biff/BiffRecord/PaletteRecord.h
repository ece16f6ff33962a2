#pragma once

#include <cstdint>

namespace Ledgerkite {

class BiffRecord;
class Color;

// PALETTE is read as a plain BiffRecord: ccv, then ccv colours of 4 bytes each
// (red, green, blue, unused); colour i stands for colour index 8 + i. These
// operations read such a record.
class PaletteRecord {
public:
    PaletteRecord() = delete;

    // The 4 bytes of colour nIndex, little-endian: red in bits 0-7, green 8-15,
    // blue 16-23. nIndex must be below ccv and its colour inside the data.
    static uint32_t GetColour(const BiffRecord* pPaletteRecord, uint16_t nIndex);

    // The colour that a file's colour index names: 0-7 the basic colours; 8-63
    // the PALETTE record's colour when one was read (NULL: none), else the
    // default palette's. Indexes of 64 and more (system colours, the automatic
    // font colour, 254 for none) name no colour and give false.
    static bool LookUpColour(const BiffRecord* pPaletteRecord, uint16_t nColourIndex, Color* pColour);
};

}  // namespace Ledgerkite
