/*
 * Cross-checks the outside spreadsheet programs against one another, without loading a file
 * through the library under test. One test has POI write a sample and compares POI's listing of it
 * with LibreOffice's csv and flat ODF, cell by cell and picture by picture, then sends a small csv
 * through ssconvert and reads the result back in POI. The other converts a sample to flat ODF and
 * back to .xls. Each step reads the file that the step before it wrote, so the order of the calls
 * matters.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "OracleTools.h"
#include "TestSupport.h"

// The judges must agree with each other before they judge this library: a
// file POI writes reads alike in POI and in LibreOffice, and ssconvert's file
// reads back in POI.
TEST(OracleTools, PoiSampleReadsAlikeInPoiAndLibreOffice)
{
    const std::string sPath = TestSupport::TemporaryPath("poi-sample.xls");
    OracleTools::PoiWriteSample(sPath);
    const OracleTools::Facts poi = OracleTools::PoiDump(sPath);
    const OracleTools::Facts csv = OracleTools::LibreOfficeCsv(sPath);
    const OracleTools::Facts fods = OracleTools::LibreOfficeFods(sPath);

    ASSERT_EQ(poi.All("sheet").size(), 3u);
    ASSERT_EQ(csv.All("sheet").size(), 3u);
    for (const OracleTools::Fact* pSheet : poi.All("sheet"))
        EXPECT_NE(csv.Find("sheet", {{"index", pSheet->Get("index")}, {"name", pSheet->Get("name")}}),
                  nullptr)
            << pSheet->Get("name");

    int nCompared = 0;
    for (const OracleTools::Fact* pCell : poi.All("cell")) {
        const std::string& sType = pCell->Get("type");
        // For a formula cell POI's "value" is the formula's text, as the check on sheet 2 below
        // shows, so the computed result in "eval" is what can be set against the csv.
        const std::string sValue = sType == "FORMULA" ? pCell->Get("eval") : pCell->Get("value");
        const OracleTools::Fact* pCsv =
            csv.Cell(std::atoi(pCell->Get("sheet").c_str()), std::atoi(pCell->Get("row").c_str()),
                     std::atoi(pCell->Get("col").c_str()));
        if (sType == "BOOLEAN" || sValue.empty()) {
            // LibreOffice shows booleans as 1 and 0, and writes no field for an empty string.
            continue;
        }
        ASSERT_NE(pCsv, nullptr) << sValue;
        char* pEnd = nullptr;
        const double fPoi = std::strtod(sValue.c_str(), &pEnd);
        // The whole text must parse for a numeric comparison: "2.5" leaves pEnd at the terminator,
        // while a word leaves it at a character and is compared as text. Empty values had to be
        // skipped first, because strtod would leave pEnd at the terminator for them too and they
        // would pass for the number 0.
        if (*pEnd == '\0') {
            EXPECT_DOUBLE_EQ(pCsv->GetDouble("value"), fPoi);
        } else if (sValue != "TRUE" && sValue != "FALSE") {
            EXPECT_EQ(pCsv->Get("value"), sValue);
        }
        ++nCompared;
    }
    // Without this floor the loop would also pass when a listing came back with few or no cell
    // facts.
    EXPECT_GE(nCompared, 40);

    // Both find the three pictures on their sheets; LibreOffice keeps the PNG's bytes.
    ASSERT_EQ(poi.All("picture").size(), 3u);
    ASSERT_EQ(fods.All("picture").size(), 3u);
    const OracleTools::Fact* pPng = poi.Find("picture", {{"format", "png"}});
    ASSERT_NE(pPng, nullptr);
    const OracleTools::Fact* pFodsPng = fods.Find("picture", {{"mime", "image/png"}});
    ASSERT_NE(pFodsPng, nullptr);
    EXPECT_EQ(pFodsPng->Get("sha256"), pPng->Get("sha256"));
    // These fields are compared as text, so both listings must count rows and columns from the
    // same base.
    EXPECT_EQ(pFodsPng->Get("row"), pPng->Get("row1"));
    EXPECT_EQ(pFodsPng->Get("col"), pPng->Get("col1"));
    EXPECT_EQ(fods.All("picture", {{"sheet", "1"}}).size(), 1u);
    // Sheet 2, row 1, column 0 is A2 of the third sheet; each tool shows the same two references
    // in its own syntax.
    const OracleTools::Fact* pFormula = fods.Cell(2, 1, 0);
    ASSERT_NE(pFormula, nullptr);
    EXPECT_EQ(pFormula->Get("formula"), "of:=[$Numbers.A2]+[$'Grüße 日本'.B3]");
    EXPECT_EQ(poi.Cell(2, 1, 0)->Get("value"), "Numbers!A2+'Grüße 日本'!B3");

    const std::string sCsvPath = TestSupport::TemporaryPath("gnumeric.csv");
    const std::string sCsvText = "word,2.5\nGrüße,-3\n";
    TestSupport::WriteFile(sCsvPath, std::vector<uint8_t>(sCsvText.begin(), sCsvText.end()));
    const std::string sGnumericPath = TestSupport::TemporaryPath("gnumeric.xls");
    OracleTools::SsConvert(sCsvPath, sGnumericPath);
    const OracleTools::Facts gnumeric = OracleTools::PoiDump(sGnumericPath);
    ASSERT_NE(gnumeric.Cell(0, 1, 0), nullptr);
    EXPECT_EQ(gnumeric.Cell(0, 1, 0)->Get("value"), "Grüße");
    EXPECT_EQ(gnumeric.Cell(0, 1, 1)->Get("value"), "-3.0");

    // A fixed input with its expected digest checks Sha256 by itself, since the picture tests
    // compare its result with digests the tools printed.
    EXPECT_EQ(OracleTools::Sha256(TestSupport::Hex("616263")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// The load corpus makes .xls files through LibreOffice from flat ODF: a
// sample taken there and back keeps its sheets, strings and pictures.
TEST(OracleTools, LibreOfficeConvertsBetweenXlsAndFlatOdf)
{
    const std::string sSample = TestSupport::TemporaryPath("convert-sample.xls");
    const std::string sFods = TestSupport::TemporaryPath("convert-sample.fods");
    const std::string sXls = TestSupport::TemporaryPath("convert-back.xls");
    OracleTools::PoiWriteSample(sSample);
    OracleTools::LibreOfficeConvert("fods", sSample, sFods);
    OracleTools::LibreOfficeConvert("xls", sFods, sXls);
    const OracleTools::Facts poi = OracleTools::PoiDump(sXls);
    ASSERT_EQ(poi.All("sheet").size(), 3u);
    EXPECT_NE(poi.Find("sheet", {{"index", "1"}, {"name", "Grüße 日本"}}), nullptr);
    // This text needs two UTF-16 units for one character, so a conversion that dropped or split
    // one of them would change it.
    const OracleTools::Fact* pEmoji = poi.Cell(1, 3, 0);
    ASSERT_NE(pEmoji, nullptr);
    EXPECT_EQ(pEmoji->Get("value"), "emoji 😀 outside the BMP");
    EXPECT_EQ(poi.All("picture").size(), 3u);
}
