#pragma once

#include <cstdint>
#include <memory>

namespace Ledgerkite {

class BiffWorksheet;
class ColInfoRecord;
class RowRecord;
class SheetAnchorGeometry;

// Reads a worksheet's column widths and row heights, and keeps the geometry
// over which its pictures are placed current with them.
class SheetGeometryReader {
public:
    explicit SheetGeometryReader(BiffWorksheet* pWorksheet);
    ~SheetGeometryReader();

    SheetGeometryReader(const SheetGeometryReader&) = delete;
    SheetGeometryReader& operator=(const SheetGeometryReader&) = delete;

    void ReadColInfo(const ColInfoRecord& record);
    void ReadRow(const RowRecord& record);
    // The widths and heights read so far, which a file gives before its
    // drawing; made at the first call, at the first picture.
    const SheetAnchorGeometry& GetAnchorGeometry();

private:
    void SetColumnWidth(uint16_t nColumn, uint16_t nWidth);
    void SetRowHeight(uint16_t nRow, uint16_t nHeight);

    BiffWorksheet* m_pWorksheet;
    std::unique_ptr<SheetAnchorGeometry> m_pAnchorGeometry;
};

}  // namespace Ledgerkite
