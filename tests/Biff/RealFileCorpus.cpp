/*
 * Makes the test workbooks on demand by running other programs, and reads a workbook through xlrd
 * for the tests to compare with. Path is the way in: the first request for a name has Write run
 * the program behind it into a directory shared by the corpus, and later requests return the
 * remembered path. Files lists the names together with the formulas expected to load as plain
 * values. ReadWithXlrd turns a Python script's listing into sheets, cells, fonts and sizes.
 */
#include "Biff/RealFileCorpus.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Biff/OracleTools.h"
#include "TestSupport.h"
#include "model/ImageFixtures.h"

namespace RealFileCorpus {

namespace {

const std::string TOOLS = std::string(QUILLMARSH_SOURCE_DIR) + "/tests/tools/";

std::string Directory()
{
    // The lambda runs on the first call only, so later calls reuse the same directory.
    // create_directories accepts one that already exists.
    static const std::string sDirectory = [] {
        const std::string sPath = TestSupport::TemporaryPath("corpus");
        std::filesystem::create_directories(sPath);
        return sPath;
    }();
    return sDirectory;
}

std::string CorpusPath(const std::string& sName)
{
    return Directory() + "/" + sName;
}

// The pictures as files, for the writers that read them from disk.
std::pair<std::string, std::string> PictureFiles()
{
    const std::string sPng = CorpusPath("picture.png"), sJpeg = CorpusPath("picture.jpg");
    TestSupport::WriteFile(sPng, Png());
    TestSupport::WriteFile(sJpeg, Jpeg());
    return {sPng, sJpeg};
}

// Each name in Files() needs a branch here, as an unknown one throws. The check at the end reports
// a program that finished without leaving a file under its writer's name, before a reader trips
// over the missing path.
void Write(const std::string& sName, const std::string& sPath)
{
    if (sName == "xlwt") {
        TestSupport::RunPythonTool("corpus_xlwt.py", {sPath});
    } else if (sName == "crafted") {
        // The crafted file is made out of xlwt's, so this nested Path call writes that one first
        // when no test has asked for it yet.
        TestSupport::RunPythonTool("corpus_craft.py", {Path("xlwt"), sPath});
    } else if (sName == "writeexcel") {
        const auto [sPng, sJpeg] = PictureFiles();
        TestSupport::RunProgram({"perl", TOOLS + "corpus_writeexcel.pl", sPath, sPng, sJpeg});
    } else if (sName == "libreoffice") {
        const std::string sFods = CorpusPath("document.fods");
        TestSupport::RunPythonTool("corpus_fods.py", {sFods});
        OracleTools::LibreOfficeConvert("xls:MS Excel 97", sFods, sPath);
    } else if (sName == "gnumeric") {
        const std::string sOds = CorpusPath("document.ods");
        // The same script makes the source for LibreOffice and Gnumeric; the extra argument asks
        // for the ods form that ssconvert is given here.
        TestSupport::RunPythonTool("corpus_fods.py", {sOds, "ods"});
        OracleTools::SsConvert(sOds, sPath);
    } else if (sName == "poi") {
        const auto [sPng, sJpeg] = PictureFiles();
        OracleTools::PoiWriteSample(sPath, sPng, sJpeg);
    } else {
        throw std::invalid_argument("no writer for " + sName);
    }
    if (!std::filesystem::exists(sPath))
        throw std::runtime_error(sName + " wrote no file");
}

std::string FromHex(const std::string& sHex)
{
    // The dump's fields are split at white space, so an empty string needs a sign of its own, and
    // hex keeps a name with spaces in one word.
    if (sHex == "-")
        return "";
    const std::vector<uint8_t> bytes = TestSupport::Hex(sHex);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

const std::vector<File>& Files()
{
    // A position is sheet, row and column from zero: {2, 10, 2} is C11 on the third worksheet.
    static const std::vector<File> files = {
        {"xlwt", {}},
        {"crafted",
         {{2, 10, 2}, {2, 11, 2}, {2, 12, 2}, {2, 13, 2}, {2, 14, 2}, {2, 15, 2}, {2, 16, 2}, {2, 17, 2}}},
        {"writeexcel", {}},
        {"libreoffice", {{1, 22, 0}, {1, 22, 1}}},
        {"gnumeric", {{1, 22, 0}, {1, 22, 1}}},
        {"poi", {}},
    };
    return files;
}

void PrintTo(const File& file, std::ostream* pStream)
{
    *pStream << file.sName;
}

const std::string& Path(const std::string& sName)
{
    // The entry is added only after Write returns, so a writer that throws is tried again on the
    // next request. References into a std::map survive later insertions, so a returned path stays
    // valid as other files are added.
    static std::map<std::string, std::string> pathMap;
    auto found = pathMap.find(sName);
    if (found == pathMap.end()) {
        const std::string sPath = CorpusPath(sName + ".xls");
        Write(sName, sPath);
        found = pathMap.emplace(sName, sPath).first;
    }
    return found->second;
}

const std::vector<uint8_t>& Png()
{
    static const std::vector<uint8_t> png = ImageFixtures::MakePng(13, 7);
    return png;
}

const std::vector<uint8_t>& Jpeg()
{
    // The WriteExcel picture test expects this picture scaled by 2 and 0.5, to 32 by 4, so its
    // size here and the numbers there must change together.
    static const std::vector<uint8_t> jpeg = ImageFixtures::MakeJpeg(16, 8, 3);
    return jpeg;
}

XlrdBook ReadWithXlrd(const std::string& sPath)
{
    XlrdBook book;
    std::istringstream lines(TestSupport::RunPythonTool("xlrd_cell_dump.py", {sPath}));
    std::string sLine;
    while (std::getline(lines, sLine)) {
        std::istringstream words(sLine);
        std::string sWhat;
        unsigned nSheet = 0, nFirst = 0, nSecond = 0;
        words >> sWhat;
        if (sWhat == "sheet") {
            std::string sName;
            words >> nSheet >> sName;
            book.sheetNameVector.push_back(FromHex(sName));
        } else if (sWhat == "cell") {
            // Value-initialised, because the font fields are filled only when a "font" line
            // follows.
            XlrdCell cell{};
            std::string sValue;
            unsigned nXf = 0;
            words >> nSheet >> nFirst >> nSecond >> cell.sKind >> sValue >> nXf;
            cell.position = Position(nSheet, nFirst, nSecond);
            cell.nXfIndex = static_cast<uint16_t>(nXf);
            std::string sCachedKind = cell.sKind;
            if (cell.sKind == "formula") {
                // A formula's field is the cached kind, a colon and the value: "number:2.5" gives
                // "number" and "2.5". The split has to come before FromHex, which must see the hex
                // digits alone.
                const size_t nColon = sValue.find(':');
                sCachedKind = sValue.substr(0, nColon);
                sValue = sValue.substr(nColon + 1);
            }
            cell.sCachedKind = sCachedKind;
            cell.sValue = sCachedKind == "text" ? FromHex(sValue) : sValue;
            book.cellVector.push_back(cell);
        } else if (sWhat == "font") {
            // A "font" line belongs to the cell read last, so it must come after that cell's line.
            // Its position numbers are read only to reach the fields behind them.
            XlrdCell& cell = book.cellVector.back();
            std::string sName;
            words >> nSheet >> nFirst >> nSecond >> cell.bBold >> cell.bItalic >> cell.nUnderlineType >>
                cell.nFontHeight >> sName >> cell.sFontColour >> cell.sFill;
            cell.sFontName = FromHex(sName);
        } else if (sWhat == "colwidth" || sWhat == "rowheight") {
            unsigned nValue = 0;
            words >> nSheet >> nFirst >> nValue;
            auto& sizeMap = sWhat == "colwidth" ? book.columnWidthMap : book.rowHeightMap;
            // nFirst is a column on a "colwidth" line and a row on a "rowheight" line.
            sizeMap[{static_cast<uint16_t>(nSheet), static_cast<uint16_t>(nFirst)}] =
                static_cast<uint16_t>(nValue);
        } else {
            ADD_FAILURE() << "unexpected line from xlrd_cell_dump.py: " << sLine;
        }
    }
    return book;
}

}  // namespace RealFileCorpus
