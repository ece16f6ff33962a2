#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace RealFileCorpus {

// A position of a loaded workbook: worksheet index, row, column.
typedef std::tuple<uint16_t, uint16_t, uint16_t> Position;

// A workbook written by an independent program.
struct File {
    std::string sName;
    // FORMULA cells whose expression the model cannot hold (a shared formula, a
    // constant error, a reference into another workbook): the load keeps their
    // cached results as plain values.
    std::set<Position> cachedFormulaSet;
};

const std::vector<File>& Files();
// Test names show the file's name.
void PrintTo(const File& file, std::ostream* pStream);

// The path of the file, written on first use (once per test program) by the
// program it is named after.
const std::string& Path(const std::string& sName);

// The pictures handed to the writers that place pictures.
const std::vector<uint8_t>& Png();
const std::vector<uint8_t>& Jpeg();

// A workbook as python3-xlrd reads it (tests/tools/xlrd_cell_dump.py).
struct XlrdCell {
    Position position;
    // "text", "number", "boolean", "blank", "error" or "formula".
    std::string sKind;
    // Text decoded, numbers and booleans as printed. For a formula, the
    // cached result's kind and value as for a plain cell.
    std::string sValue;
    std::string sCachedKind;
    uint16_t nXfIndex;
    bool bBold;
    bool bItalic;
    int nUnderlineType;
    int nFontHeight;
    std::string sFontName;
    // RRGGBB in lower-case hex, "-" for none; the fill "?" for a pattern other than solid.
    std::string sFontColour;
    std::string sFill;
};

struct XlrdBook {
    std::vector<std::string> sheetNameVector;
    std::vector<XlrdCell> cellVector;
    // (worksheet, column) to coldx, (worksheet, row) to miyRw.
    std::map<std::pair<uint16_t, uint16_t>, uint16_t> columnWidthMap;
    std::map<std::pair<uint16_t, uint16_t>, uint16_t> rowHeightMap;
};

XlrdBook ReadWithXlrd(const std::string& sPath);

}  // namespace RealFileCorpus
