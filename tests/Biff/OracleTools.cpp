/*
 * Runs other programs on spreadsheet files and turns what they print into facts that tests can
 * query. The POI and LibreOffice readers build a command, pass it to RunProgram and hand its
 * output to Facts, which parses one fact per line; tests then search with All, Find or Cell and
 * read single fields from the Fact. The writing and converting functions only run their command
 * and leave a file at the target path. The Java, Python and source paths are macros that the build
 * has to define.
 */
#include "OracleTools.h"

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace OracleTools {

namespace {

// Turns \t, \n and \r back into the control characters; any other escaped character stands for
// itself, so a doubled backslash becomes one. A lone backslash at the end of the text is kept, as
// nothing follows it to read.
std::string Unescape(const std::string& sText)
{
    std::string sPlain;
    for (size_t i = 0; i < sText.size(); ++i) {
        if (sText[i] != '\\' || i + 1 == sText.size()) {
            sPlain += sText[i];
            continue;
        }
        const char c = sText[++i];
        sPlain += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return sPlain;
}

std::string UniqueTemporaryPath(const std::string& sSuffix)
{
    // The counter is shared by all calls in the process and atomic, so no two calls get the same
    // name, even from different threads.
    static std::atomic<unsigned> nCount{0};
    return TestSupport::TemporaryPath("oracle-" + std::to_string(nCount++) + sSuffix);
}

std::string OfficeTool()
{
    return std::string(QUILLMARSH_SOURCE_DIR) + "/tests/tools/office_convert.py";
}

std::vector<std::string> PoiCommand(const std::string& sMode)
{
    // A time limit, so that a file POI cannot finish reading fails instead of hanging the test.
    return {"timeout",   "120", QUILLMARSH_JAVA, "-Djava.awt.headless=true", "-cp", QUILLMARSH_POI_CLASSPATH,
            "PoiOracle", sMode};
}

}  // namespace

const std::string& Fact::Get(const std::string& sKey) const
{
    // The result is a reference, so a missing key needs an empty string that outlives the call.
    // Callers cannot tell a missing field from an empty one.
    static const std::string sNone;
    auto it = fields.find(sKey);
    return it == fields.end() ? sNone : it->second;
}

long long Fact::GetInt(const std::string& sKey) const
{
    const std::string& sValue = Get(sKey);
    char* pEnd = nullptr;
    const long long nValue = std::strtoll(sValue.c_str(), &pEnd, 10);
    // strtoll stops at the first character it cannot use, so the whole value was a number only if
    // pEnd is at its end. "12x" fails the test but still returns 12; a missing field is caught by
    // the check for an empty value.
    EXPECT_TRUE(!sValue.empty() && *pEnd == '\0') << sKind << " " << sKey << "=" << sValue;
    return nValue;
}

double Fact::GetDouble(const std::string& sKey) const
{
    const std::string& sValue = Get(sKey);
    char* pEnd = nullptr;
    const double fValue = std::strtod(sValue.c_str(), &pEnd);
    EXPECT_TRUE(!sValue.empty() && *pEnd == '\0') << sKind << " " << sKey << "=" << sValue;
    return fValue;
}

Facts::Facts(const std::string& sListing)
{
    std::istringstream lines(sListing);
    std::string sLine;
    while (std::getline(lines, sLine)) {
        if (sLine.empty())
            continue;
        Fact fact;
        size_t nStart = 0;
        bool bKind = true;
        // The comparison includes the size so that a tab at the end of a line yields one more,
        // empty word, which is then reported as a field without a value. After the last word
        // nStart is size + 1 and the loop ends.
        while (nStart <= sLine.size()) {
            size_t nEnd = sLine.find('\t', nStart);
            if (nEnd == std::string::npos)
                nEnd = sLine.size();
            const std::string sWord = sLine.substr(nStart, nEnd - nStart);
            if (bKind) {
                fact.sKind = sWord;
                bKind = false;
            } else {
                // Only the first equals sign separates, so "text=a=b" gives the field text the
                // value "a=b". Unescaping comes after the split at tabs, so an escaped tab stays
                // within its value.
                const size_t nEquals = sWord.find('=');
                if (nEquals == std::string::npos)
                    ADD_FAILURE() << "field without a value: " << sLine;
                else
                    fact.fields[sWord.substr(0, nEquals)] = Unescape(sWord.substr(nEquals + 1));
            }
            nStart = nEnd + 1;
        }
        m_facts.push_back(std::move(fact));
    }
}

// The pointers lead into m_facts, so they are good only as long as this Facts object lives: keep
// the result of PoiDump in a variable before searching it. A condition with an empty value also
// matches facts that lack the field.
std::vector<const Fact*> Facts::All(const std::string& sKind, Filter filter) const
{
    std::vector<const Fact*> matches;
    for (const Fact& fact : m_facts) {
        if (fact.sKind != sKind)
            continue;
        bool bMatch = true;
        for (const auto& condition : filter)
            bMatch = bMatch && fact.Get(condition.first) == condition.second;
        if (bMatch)
            matches.push_back(&fact);
    }
    return matches;
}

const Fact* Facts::Find(const std::string& sKind, Filter filter) const
{
    const std::vector<const Fact*> matches = All(sKind, filter);
    // Several matches fail the test but do not stop it, and the first in listing order is
    // returned. No match is no failure here: callers get null and have to check for it.
    EXPECT_LE(matches.size(), 1u) << "several " << sKind << " facts match";
    return matches.empty() ? nullptr : matches.front();
}

const Fact* Facts::Cell(int nSheet, int nRow, int nColumn) const
{
    // Fields are compared as text, so the numbers must be listed in plain decimal, without leading
    // zeros.
    return Find(
        "cell",
        {{"sheet", std::to_string(nSheet)}, {"row", std::to_string(nRow)}, {"col", std::to_string(nColumn)}});
}

Facts PoiDump(const std::string& sPath)
{
    std::vector<std::string> command = PoiCommand("dump");
    command.push_back(sPath);
    return Facts(TestSupport::RunProgram(command));
}

void PoiWriteSample(const std::string& sPath, const std::string& sPngPath, const std::string& sJpegPath)
{
    std::vector<std::string> command = PoiCommand("write-sample");
    command.push_back(sPath);
    // Both paths are passed as soon as one is given, the other as an empty argument, so that the
    // JPEG path keeps its position.
    if (!sPngPath.empty() || !sJpegPath.empty()) {
        command.push_back(sPngPath);
        command.push_back(sJpegPath);
    }
    TestSupport::RunProgram(command);
}

void PoiWritePictures(const std::string& sPath,
                      const std::vector<std::pair<std::string, std::string>>& pictures)
{
    std::vector<std::string> command = PoiCommand("write-pictures");
    command.push_back(sPath);
    for (const auto& picture : pictures) {
        command.push_back(picture.first);
        command.push_back(picture.second);
    }
    TestSupport::RunProgram(command);
}

Facts LibreOfficeCsv(const std::string& sPath)
{
    return Facts(TestSupport::RunProgram({QUILLMARSH_PYTHON, OfficeTool(), "csv", sPath}));
}

Facts LibreOfficeFods(const std::string& sPath)
{
    return Facts(TestSupport::RunProgram({QUILLMARSH_PYTHON, OfficeTool(), "fods", sPath}));
}

void LibreOfficeConvert(const std::string& sFilter, const std::string& sSource, const std::string& sTarget)
{
    TestSupport::RunProgram({QUILLMARSH_PYTHON, OfficeTool(), "convert", sFilter, sSource, sTarget});
}

void SsConvert(const std::string& sSource, const std::string& sTarget)
{
    TestSupport::RunProgram({QUILLMARSH_PYTHON, OfficeTool(), "ssconvert", sSource, sTarget});
}

std::string Sha256(const std::vector<uint8_t>& data)
{
    const std::string sPath = UniqueTemporaryPath(".bin");
    TestSupport::WriteFile(sPath, data);
    const std::string sOutput = TestSupport::RunProgram({"sha256sum", sPath});
    // sha256sum prints the digest, a space and the file name; the part before the first space is
    // the digest.
    return sOutput.substr(0, sOutput.find(' '));
}

}  // namespace OracleTools
