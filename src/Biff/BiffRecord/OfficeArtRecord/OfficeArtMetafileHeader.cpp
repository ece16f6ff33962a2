/*
 * Converts the 34-byte metafile header between its stored bytes and the struct. Read and Write
 * share one set of offsets, so what one puts out the other takes back unchanged.
 */
#include "Biff/BiffRecord/OfficeArtRecord/OfficeArtMetafileHeader.h"

namespace Ledgerkite {

namespace {
// The fields lie back to back: eight of 4 bytes take offsets 0 to 31, then two single bytes end at
// 33, which makes SIZE 34.
const uint32_t OFFSET_CB_SIZE = 0;
const uint32_t OFFSET_BOUNDS_LEFT = 4;
const uint32_t OFFSET_BOUNDS_TOP = 8;
const uint32_t OFFSET_BOUNDS_RIGHT = 12;
const uint32_t OFFSET_BOUNDS_BOTTOM = 16;
const uint32_t OFFSET_SIZE_X = 20;
const uint32_t OFFSET_SIZE_Y = 24;
const uint32_t OFFSET_CB_SAVE = 28;
const uint32_t OFFSET_COMPRESSION = 32;
const uint32_t OFFSET_FILTER = 33;
}  // namespace

// Values are taken as they stand; sizes, compression and filter are left for the caller to check.
OfficeArtMetafileHeader OfficeArtMetafileHeader::Read(ByteView view)
{
    OfficeArtMetafileHeader header;
    header.cbSize = view.GetUint32(OFFSET_CB_SIZE);
    header.frame.nLeft = view.GetInt32(OFFSET_BOUNDS_LEFT);
    header.frame.nTop = view.GetInt32(OFFSET_BOUNDS_TOP);
    header.frame.nRight = view.GetInt32(OFFSET_BOUNDS_RIGHT);
    header.frame.nBottom = view.GetInt32(OFFSET_BOUNDS_BOTTOM);
    header.frame.nWidth = view.GetInt32(OFFSET_SIZE_X);
    header.frame.nHeight = view.GetInt32(OFFSET_SIZE_Y);
    header.cbSave = view.GetUint32(OFFSET_CB_SAVE);
    header.compression = view.GetUint8(OFFSET_COMPRESSION);
    header.filter = view.GetUint8(OFFSET_FILTER);
    return header;
}

void OfficeArtMetafileHeader::Write(MutableByteView view) const
{
    view.SetUint32(OFFSET_CB_SIZE, cbSize);
    // The casts keep the bit pattern, so a left edge of -1 is stored as 0xFFFFFFFF and GetInt32
    // reads it back as -1.
    view.SetUint32(OFFSET_BOUNDS_LEFT, static_cast<uint32_t>(frame.nLeft));
    view.SetUint32(OFFSET_BOUNDS_TOP, static_cast<uint32_t>(frame.nTop));
    view.SetUint32(OFFSET_BOUNDS_RIGHT, static_cast<uint32_t>(frame.nRight));
    view.SetUint32(OFFSET_BOUNDS_BOTTOM, static_cast<uint32_t>(frame.nBottom));
    view.SetUint32(OFFSET_SIZE_X, static_cast<uint32_t>(frame.nWidth));
    view.SetUint32(OFFSET_SIZE_Y, static_cast<uint32_t>(frame.nHeight));
    view.SetUint32(OFFSET_CB_SAVE, cbSave);
    view.SetUint8(OFFSET_COMPRESSION, compression);
    view.SetUint8(OFFSET_FILTER, filter);
}

}  // namespace Ledgerkite
