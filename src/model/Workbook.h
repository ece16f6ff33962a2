#pragma once

#include <cstdint>

namespace Ledgerkite {

class Style;
class WorkbookGlobals;
class WorkbookImplementation;
class Worksheet;

// The document: an ordered list of worksheets (never empty between calls)
// and the WorkbookGlobals, which hold the styles and the tables a save fills.
class Workbook {
public:
    // A new workbook: the default style and one worksheet named "Sheet1".
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Back to a new workbook; every worksheet and style pointer dies.
    void Clear();

    // Replaces the contents with those of the .xls file at szPath (every
    // worksheet and style pointer dies). False, with the workbook reset to a
    // new one, when the file is no compound file or holds no stream
    // "Workbook"; damage inside the file fails a check.
    bool Load(const char* szPath);
    // Writes the workbook as an .xls file; false when the file cannot be written.
    bool Save(const char* szPath);

    uint16_t GetNumWorksheet() const;
    // NULL when the index is not below the number of worksheets.
    Worksheet* GetWorksheetByIndex(uint16_t nIndex) const;
    // Appends a worksheet named "Sheet" and the first number no worksheet's
    // name takes; NULL when the workbook already holds 65535 worksheets.
    Worksheet* CreateWorksheet();
    // Deletes the worksheet (later ones move down; nothing when out of
    // range), then creates one if none is left.
    void PurgeWorksheet(uint16_t nIndex);

    uint16_t GetNumStyle() const;
    Style* GetStyleByIndex(uint16_t nIndex) const;
    // NULL when the style table is full.
    Style* CreateStyle();
    Style* GetDefaultStyle() const;

    WorkbookGlobals* GetWorkbookGlobals() const;
    WorkbookImplementation* GetImplementation() const { return m_pImplementation; }

private:
    WorkbookImplementation* m_pImplementation;
};

}  // namespace Ledgerkite
