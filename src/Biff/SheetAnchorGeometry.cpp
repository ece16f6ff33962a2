/*
 * Converts a picture's place in pixels to an anchor with two corners, and back. Columns and rows
 * go through the same arithmetic: each Axis holds its line sums, its last line and its parts per
 * line. ToAnchor finds the far corner from a start and a length, while FromAnchor measures the
 * length between two corners. Both rely on the current sizes, so each changed width or height has
 * to be passed to the Change methods.
 */
#include "Biff/SheetAnchorGeometry.h"

#include <algorithm>

#include "model/Worksheet.h"

namespace Ledgerkite {

namespace {

// Every column and row an anchor can name: its fields are 16 bits, though
// the model has columns only up to its last.
const uint32_t NUM_ANCHOR_LINE = 65536;

uint16_t Saturate(int64_t nValue)
{
    // A far corner in front of the near one within the same line measures negative; a bare cast
    // would turn -3 into 65533, the clamp gives 0.
    return static_cast<uint16_t>(std::clamp<int64_t>(nValue, 0, UINT16_MAX));
}

}  // namespace

SheetAnchorGeometry::SheetAnchorGeometry(const std::map<uint16_t, uint16_t>& columnWidthMap,
                                         const std::map<uint16_t, uint16_t>& rowHeightMap)
    : m_columns{LineSizeSums(NUM_ANCHOR_LINE, Worksheet::DEFAULT_COLUMN_WIDTH, columnWidthMap),
                Worksheet::MAX_COLUMN, DX_PER_COLUMN},
      m_rows{LineSizeSums(NUM_ANCHOR_LINE, Worksheet::DEFAULT_ROW_HEIGHT, rowHeightMap), Worksheet::MAX_ROW,
             DY_PER_ROW}
{
}

void SheetAnchorGeometry::ChangeColumnWidth(uint16_t nColumn, uint16_t nOldWidth, uint16_t nNewWidth)
{
    m_columns.sums.Change(nColumn, nOldWidth, nNewWidth);
}

void SheetAnchorGeometry::ChangeRowHeight(uint16_t nRow, uint16_t nOldHeight, uint16_t nNewHeight)
{
    m_rows.sums.Change(nRow, nOldHeight, nNewHeight);
}

SheetAnchor SheetAnchorGeometry::ToAnchor(const PicturePlace& place) const
{
    SheetAnchor anchor;
    anchor.colL = std::min(place.nColumn, m_columns.nLastLine);
    anchor.rwT = place.nRow;
    // An offset past the cell's far side is pulled back to it, which keeps dxL within the parts of
    // one column. The far corner is found from this same clamped start, so the width is kept.
    const uint32_t nStartX = std::min(place.nSubX, m_columns.GetSize(anchor.colL));
    const uint32_t nStartY = std::min(place.nSubY, m_rows.GetSize(anchor.rwT));
    anchor.dxL = m_columns.ToParts(nStartX, anchor.colL);
    anchor.dyT = m_rows.ToParts(nStartY, anchor.rwT);
    m_columns.FindFarCorner(anchor.colL, nStartX, place.nWidth, &anchor.colR, &anchor.dxR);
    m_rows.FindFarCorner(anchor.rwT, nStartY, place.nHeight, &anchor.rwB, &anchor.dyB);
    return anchor;
}

PicturePlace SheetAnchorGeometry::FromAnchor(const SheetAnchor& anchor) const
{
    // Parts far above one line's worth can give offsets beyond 16 bits, so they stay 64-bit until
    // Measure has used them.
    const int64_t nSubX = m_columns.ToPixels(anchor.dxL, anchor.colL);
    const int64_t nSubY = m_rows.ToPixels(anchor.dyT, anchor.rwT);
    const int64_t nEndX = m_columns.ToPixels(anchor.dxR, anchor.colR);
    const int64_t nEndY = m_rows.ToPixels(anchor.dyB, anchor.rwB);
    PicturePlace place;
    place.nColumn = anchor.colL;
    place.nSubX = Saturate(nSubX);
    place.nWidth = Saturate(m_columns.Measure(anchor.colL, nSubX, anchor.colR, nEndX));
    place.nRow = anchor.rwT;
    place.nSubY = Saturate(nSubY);
    place.nHeight = Saturate(m_rows.Measure(anchor.rwT, nSubY, anchor.rwB, nEndY));
    return place;
}

uint16_t SheetAnchorGeometry::Axis::GetSize(uint16_t nLine) const
{
    return static_cast<uint16_t>(sums.Sum(nLine, nLine + 1u));
}

uint16_t SheetAnchorGeometry::Axis::ToParts(uint32_t nPixels, uint16_t nLine) const
{
    const uint32_t nSize = GetSize(nLine);
    // A line of size 0 has no parts to divide into, and the division below would fail.
    if (nSize == 0)
        return 0;
    // Both directions round to nearest so that pixels survive the trip: with 1024 parts, 10 of 100
    // pixels give 102, and 102 gives 10 again, where cutting off would give 9.
    return static_cast<uint16_t>((uint64_t(nPixels) * nPartsPerLine + nSize / 2) / nSize);
}

int64_t SheetAnchorGeometry::Axis::ToPixels(uint16_t nParts, uint16_t nLine) const
{
    return static_cast<int64_t>((uint64_t(nParts) * GetSize(nLine) + nPartsPerLine / 2) / nPartsPerLine);
}

void SheetAnchorGeometry::Axis::FindFarCorner(uint16_t nFirst, uint32_t nStart, uint32_t nLength,
                                              uint16_t* pLine, uint16_t* pParts) const
{
    const uint64_t nEnd = uint64_t(nStart) + nLength;
    // nEnd counts from the near side of nFirst. With rows of 20, start 5 and length 40 give 45:
    // two rows on, 5 pixels in.
    const uint32_t nLine = sums.FindLine(nFirst, nEnd);
    // A picture reaching past the last line ends at that line's far side.
    if (nLine > nLastLine) {
        *pLine = nLastLine;
        *pParts = static_cast<uint16_t>(nPartsPerLine);
        return;
    }
    *pLine = static_cast<uint16_t>(nLine);
    *pParts = ToParts(static_cast<uint32_t>(nEnd - sums.Sum(nFirst, nLine)), *pLine);
}

int64_t SheetAnchorGeometry::Axis::Measure(uint16_t nFirst, int64_t nStart, uint16_t nLast,
                                           int64_t nEnd) const
{
    if (nLast == nFirst)
        return nEnd - nStart;
    if (nLast < nFirst)
        return 0;
    // The rest of the first line, the whole lines between and the offset into the last: 15 + 20 +
    // 5 = 40 for the rows of 20 above.
    return (int64_t(GetSize(nFirst)) - nStart) + static_cast<int64_t>(sums.Sum(nFirst + 1u, nLast)) + nEnd;
}

}  // namespace Ledgerkite
