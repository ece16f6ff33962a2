#pragma once

#include <cstdint>

namespace Ledgerkite {

// How pictures of one format are stored as a BLIP and named in the FBSE that
// holds it.
struct BlipForm {
    uint32_t nFormat;  // a Picture::FORMAT_ value
    uint16_t recType;
    // The recInstance of a BLIP with one identifier; the next (odd) one marks
    // a BLIP that carries a second identifier behind the first.
    uint16_t recInstance;
    // btWin32 and btMacOS of the FBSE, and its recInstance.
    uint8_t btBlip;
    // The FBSE's unused byte at offset 34, as the writer fills it.
    uint8_t nFbseUnused2;
    // A metafile (EMF, WMF, PICT) has a metafile header behind its
    // identifiers, where a bitmap has its tag byte.
    bool bMetafile;
};

// The BLIP layouts: one or two 16-byte identifiers, then a tag byte (bitmaps)
// or a metafile header (metafiles), then the picture's stored bytes.
class OfficeArtBlipLayout {
public:
    static constexpr uint32_t UID_SIZE = 16;
    static constexpr uint32_t TAG_SIZE = 1;
    static constexpr uint8_t TAG = 0xFF;

    // The form pictures of the format are written in; NULL for no format.
    static const BlipForm* FindWrittenForm(uint32_t nFormat);
    // The form of a BLIP of that record type; NULL for no BLIP type.
    static const BlipForm* FindReadForm(uint16_t recType);

    static bool HasSecondUid(uint16_t recInstance) { return (recInstance & 1) != 0; }
    static uint32_t GetUidsSize(uint16_t recInstance)
    {
        return HasSecondUid(recInstance) ? 2 * UID_SIZE : UID_SIZE;
    }
    // The bytes in front of the picture's stored bytes.
    static uint32_t GetHeaderSize(const BlipForm& form, uint16_t recInstance);
};

}  // namespace Ledgerkite
