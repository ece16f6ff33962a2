/*
 * Ties picture formats to their BLIP layouts in one table, searched by format for writing and by
 * record type for reading. Both searches return a pointer to a static row, which callers must not
 * free, or null when no row matches.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtBlipLayout.h"

#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtMetafileHeader.h"
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtRecord.h"
#include "model/Picture.h"

namespace Ledgerkite {

namespace {

// The first form of a format is the one written; a CMYK JPEG is read as a
// JPEG and written back as one.
const BlipForm BLIP_FORMS[] = {
    {Picture::FORMAT_PNG, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_PNG, 0x6E0, 6, 6, false},
    {Picture::FORMAT_JPEG, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_JPEG, 0x46A, 5, 2, false},
    {Picture::FORMAT_EMF, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_EMF, 0x3D4, 2, 0, true},
    {Picture::FORMAT_WMF, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_WMF, 0x216, 3, 0, true},
    {Picture::FORMAT_PICT, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_PICT, 0x542, 4, 0, true},
    {Picture::FORMAT_DIB, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_DIB, 0x7A8, 7, 0, false},
    {Picture::FORMAT_TIFF, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_TIFF, 0x6E4, 0x11, 0, false},
    {Picture::FORMAT_JPEG, OfficeArtRecord::TYPE_OFFICE_ART_BLIP_JPEG_CMYK, 0x6E2, 0x12, 0, false},
};

}  // namespace

const BlipForm* OfficeArtBlipLayout::FindWrittenForm(uint32_t nFormat)
{
    // FORMAT_JPEG has two rows and the first match wins, so moving the CMYK row ahead of the plain
    // one would change what is written.
    for (const BlipForm& form : BLIP_FORMS) {
        if (form.nFormat == nFormat)
            return &form;
    }
    return nullptr;
}

const BlipForm* OfficeArtBlipLayout::FindReadForm(uint16_t recType)
{
    for (const BlipForm& form : BLIP_FORMS) {
        if (form.recType == recType)
            return &form;
    }
    return nullptr;
}

uint32_t OfficeArtBlipLayout::GetHeaderSize(const BlipForm& form, uint16_t recInstance)
{
    // The instance is a parameter because a parsed BLIP may have the odd one: a PNG with 0x6E0 has
    // 16 + 1 = 17 bytes in front, with 0x6E1 it has 32 + 1 = 33.
    return GetUidsSize(recInstance) + (form.bMetafile ? OfficeArtMetafileHeader::SIZE : TAG_SIZE);
}

}  // namespace Ledgerkite
