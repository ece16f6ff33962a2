#pragma once

#include <cstdint>
#include <map>

#include "Biff/LineSizeSums.h"
#include "Biff/PicturePlace.h"
#include "Biff/SheetAnchor.h"

namespace Ledgerkite {

// The one conversion between a picture's place in pixels and the cell
// anchor of the file, over a worksheet's column widths and row heights. The
// writer converts one way against the sizes the saved file holds, the reader
// the other way against the sizes read so far, so that a picture comes back
// where it was. Lines of size 0 (hidden columns and rows) take no room, and
// an offset into one is 0.
class SheetAnchorGeometry {
public:
    // dx counts parts of a column's width, dy parts of a row's height.
    static constexpr uint32_t DX_PER_COLUMN = 1024;
    static constexpr uint32_t DY_PER_ROW = 256;

    // The stored sizes in pixels; every other line has the default size.
    SheetAnchorGeometry(const std::map<uint16_t, uint16_t>& columnWidthMap,
                        const std::map<uint16_t, uint16_t>& rowHeightMap);

    void ChangeColumnWidth(uint16_t nColumn, uint16_t nOldWidth, uint16_t nNewWidth);
    void ChangeRowHeight(uint16_t nRow, uint16_t nOldHeight, uint16_t nNewHeight);

    // A picture placed right of the last column starts in it; an offset
    // larger than its line ends at the line's far side; an edge that would
    // pass the last column or row lies at its far side.
    SheetAnchor ToAnchor(const PicturePlace& place) const;
    // Offsets and sizes the model cannot hold saturate at 0 and 65535;
    // corners in reverse order give a size of 0.
    PicturePlace FromAnchor(const SheetAnchor& anchor) const;

private:
    // One direction: columns with dx, or rows with dy.
    struct Axis {
        LineSizeSums sums;
        uint16_t nLastLine;
        uint32_t nPartsPerLine;

        uint16_t GetSize(uint16_t nLine) const;
        // nPixels into line nLine in parts of the line, rounded; 0 in a line of no size.
        uint16_t ToParts(uint32_t nPixels, uint16_t nLine) const;
        int64_t ToPixels(uint16_t nParts, uint16_t nLine) const;
        // The far corner of an extent nLength long that starts nStart pixels into nFirst.
        void FindFarCorner(uint16_t nFirst, uint32_t nStart, uint32_t nLength, uint16_t* pLine,
                           uint16_t* pParts) const;
        // The pixels from nStart into nFirst to nEnd into nLast.
        int64_t Measure(uint16_t nFirst, int64_t nStart, uint16_t nLast, int64_t nEnd) const;
    };

    Axis m_columns;
    Axis m_rows;
};

}  // namespace Ledgerkite
