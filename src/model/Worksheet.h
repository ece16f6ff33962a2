#pragma once

#include <cstdint>

namespace Ledgerkite {

class Cell;
class Picture;
class Workbook;
class WorksheetImplementation;

// One sheet of a workbook: its name, the cells that were asked for, the
// column widths and row heights that were set, and its pictures. Every
// worksheet of a workbook is a BiffWorksheet, made by the workbook.
class Worksheet {
public:
    static constexpr uint16_t MAX_COLUMN = 255;
    // Columns 0-255: no row holds more cells.
    static constexpr uint32_t NUM_COLUMN = MAX_COLUMN + 1;
    static constexpr uint16_t MAX_ROW = 65535;
    static constexpr uint16_t DEFAULT_COLUMN_WIDTH = 64;
    static constexpr uint16_t DEFAULT_ROW_HEIGHT = 20;

    explicit Worksheet(Workbook* pOwner);
    virtual ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    // Valid until the next SetName or the worksheet's deletion.
    const char* GetName() const;
    // False, and nothing changed, when another worksheet of the workbook has
    // exactly this name; any other text is accepted, "" included.
    bool SetName(const char* szName);

    // Widths and heights in pixels; the defaults for lines never set.
    uint16_t GetColumnWidth(uint16_t nColumn) const;
    // Ignored for a column above MAX_COLUMN.
    void SetColumnWidth(uint16_t nColumn, uint16_t nWidth);
    uint16_t GetRowHeight(uint16_t nRow) const;
    void SetRowHeight(uint16_t nRow, uint16_t nHeight);

    // Cells are moved with their lines, never copied; the cells, widths or
    // heights and pictures pushed past the last line, or on the deleted
    // line, are deleted. Formulas keep naming their old positions.
    void InsertColumn(uint16_t nColumn);
    void DeleteColumn(uint16_t nColumn);
    void InsertRow(uint16_t nRow);
    void DeleteRow(uint16_t nRow);

    // The cell at the position, created empty on first access; NULL for a
    // column above MAX_COLUMN.
    Cell* GetCell(uint16_t nColumn, uint16_t nRow);
    // GetCell of an A1 reference ("$" ignored); NULL when the text is none.
    Cell* GetCellByAddress(const char* szAddress);

    uint16_t GetNumPicture() const;
    Picture* GetPictureByIndex(uint16_t nIndex) const;
    // Deletes the picture; later ones move down. Nothing when out of range.
    void PurgePicture(uint16_t nIndex);
    // A picture of the PNG or JPEG file at the path, sized to the image, or
    // NULL when the file cannot be read whole or holds neither image.
    Picture* CreatePicture(const char* szPath);

    WorksheetImplementation* GetImplementation() const { return m_pImplementation; }

private:
    WorksheetImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
