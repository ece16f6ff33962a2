#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Independent readers and writers of spreadsheet files, run as separate
// programs: Apache POI HSSF (a Java program built with the tests), LibreOffice
// headless and Gnumeric's ssconvert (through tests/tools/office_convert.py).
// A tool that is missing, fails or writes no output fails the running test.
namespace OracleTools {

// One line of a tool's listing: a kind ("sheet", "cell", "picture", ...) and
// its named fields.
struct Fact {
    std::string sKind;
    std::map<std::string, std::string> fields;

    // "" when the fact has no such field.
    const std::string& Get(const std::string& sKey) const;
    // The field read as an integer; fails the test when it is none.
    long long GetInt(const std::string& sKey) const;
    double GetDouble(const std::string& sKey) const;
};

using Filter = std::initializer_list<std::pair<const char*, std::string>>;

// A tool's whole listing, parsed from lines of "kind\tkey=value\t..." with
// \t \n \r \\ escapes in the values.
class Facts {
public:
    Facts() = default;
    explicit Facts(const std::string& sListing);

    // The facts of the kind whose fields hold every value of the filter, in listing order.
    std::vector<const Fact*> All(const std::string& sKind, Filter filter = {}) const;
    // The one such fact, or nullptr (and a failed test when there are several).
    const Fact* Find(const std::string& sKind, Filter filter = {}) const;
    // The cell fact at a position (sheet index, zero-based row and column).
    const Fact* Cell(int nSheet, int nRow, int nColumn) const;

    const std::vector<Fact>& GetAll() const { return m_facts; }

private:
    std::vector<Fact> m_facts;
};

// POI's reading of an .xls file (see tests/tools/PoiOracle.java for the fields).
Facts PoiDump(const std::string& sPath);
// A workbook written by POI: three sheets of numbers, non-ASCII strings,
// booleans, formulas with 3-D references, five fonts and fills, widths,
// heights and a PNG and a JPEG picture (POI's own images unless both paths
// are given).
void PoiWriteSample(const std::string& sPath, const std::string& sPngPath = "",
                    const std::string& sJpegPath = "");

// A workbook written by POI: one sheet "Pictures" with 42 in A1 and the
// pictures, each a (type, path) pair with the type png, jpeg, emf, wmf, dib
// or pict, anchored in that order down column B.
void PoiWritePictures(const std::string& sPath,
                      const std::vector<std::pair<std::string, std::string>>& pictures);

// LibreOffice's csv export of every sheet ("sheet" and non-empty "cell" facts).
Facts LibreOfficeCsv(const std::string& sPath);
// LibreOffice's flat ODF of the file: sheets, columns, rows, cells with their
// formula and font, pictures (see tests/tools/office_convert.py).
Facts LibreOfficeFods(const std::string& sPath);
// LibreOffice --convert-to sFilter ("xls", "fods", ...) from one file to another.
void LibreOfficeConvert(const std::string& sFilter, const std::string& sSource, const std::string& sTarget);
// Gnumeric's ssconvert, the output type given by the target's extension.
void SsConvert(const std::string& sSource, const std::string& sTarget);

// Lower-case hex SHA-256 of the bytes, the form the listings give picture bytes in.
std::string Sha256(const std::vector<uint8_t>& data);

}  // namespace OracleTools
