/*
 * Takes pictures of four formats through a round trip that POI and LibreOffice judge from outside.
 * The fixtures are written to files, POI places them in a workbook, and the library loads it,
 * edits one cell and one picture's column, and saves it. POI's listings of the two workbooks are
 * compared, then the library reloads its own output and LibreOffice's flat ODF of it is checked.
 * The order of Formats() holds this together: one index stands for the fixture, POI's picture and
 * the library's picture throughout.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OracleTools.h"
#include "TestSupport.h"
#include "model/Cell.h"
#include "model/ImageFixtures.h"
#include "model/Picture.h"
#include "model/Workbook.h"
#include "model/Worksheet.h"

using namespace Ledgerkite;

// Pictures of the formats POI writes besides PNG and JPEG, from a file POI
// wrote, loaded, edited and saved: POI reads each back as it gave it, and
// LibreOffice opens the saved file with every picture.
namespace {

// One picture to carry through: the type word POI's writer takes, the model's constant expected
// after the load, and the bytes themselves.
struct FormatCase {
    const char* szPoiType;
    uint32_t nFormat;
    std::vector<uint8_t> bytes;
};

std::vector<FormatCase> Formats()
{
    return {
        {"emf", Picture::FORMAT_EMF, ImageFixtures::MakeEmf(21)},
        {"wmf", Picture::FORMAT_WMF, ImageFixtures::MakeWmf(20)},
        {"dib", Picture::FORMAT_DIB, ImageFixtures::MakeDib(8, 4)},
        {"png", Picture::FORMAT_PNG, ImageFixtures::MakePng(6, 4)},
    };
}

std::vector<uint8_t> BytesOf(const Picture& picture)
{
    return std::vector<uint8_t>(picture.GetData(), picture.GetData() + picture.GetDataSize());
}

}  // namespace

TEST(PictureFormatsOracle, PoisPicturesLoadEditAndSaveAsPoiGaveThem)
{
    const std::vector<FormatCase> formats = Formats();
    std::vector<std::pair<std::string, std::string>> pictureFiles;
    for (const FormatCase& format : formats) {
        // The type word doubles as the extension, which gives each picture a file of its own.
        const std::string sPath = TestSupport::TemporaryPath(std::string("poi-picture.") + format.szPoiType);
        TestSupport::WriteFile(sPath, format.bytes);
        pictureFiles.emplace_back(format.szPoiType, sPath);
    }
    const std::string sPoiPath = TestSupport::TemporaryPath("poi-picture-formats.xls");
    OracleTools::PoiWritePictures(sPoiPath, pictureFiles);
    const OracleTools::Facts written = OracleTools::PoiDump(sPoiPath);
    ASSERT_EQ(written.All("picture").size(), formats.size());

    Workbook workbook;
    ASSERT_TRUE(workbook.Load(sPoiPath.c_str()));
    Worksheet* pSheet = workbook.GetWorksheetByIndex(0);
    ASSERT_EQ(pSheet->GetNumPicture(), formats.size());
    std::vector<MetafileFrame> frames;
    for (uint16_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(formats[i].szPoiType);
        const Picture& picture = *pSheet->GetPictureByIndex(i);
        const OracleTools::Fact* pWritten = written.Find("picture", {{"index", std::to_string(i)}});
        ASSERT_NE(pWritten, nullptr);
        EXPECT_EQ(picture.GetFormat(), formats[i].nFormat);
        // POI's digest is the reference here, not the fixture's bytes, so the load is held to what
        // POI reads from its own file.
        EXPECT_EQ(OracleTools::Sha256(BytesOf(picture)), pWritten->Get("sha256"));
        EXPECT_EQ(std::to_string(picture.GetDataSize()), pWritten->Get("bytes"));
        // Copied before the edit and the save, in the order of the formats, so that frames[i] is
        // the reference for picture i after the reload.
        frames.push_back(picture.GetMetafileFrame());
    }

    // GetCell takes the column first: (0, 1) is A2, which POI lists as row 1, column 0 further
    // down.
    pSheet->GetCell(0, 1)->SetString("edited");
    pSheet->GetPictureByIndex(0)->SetX(5);
    const std::string sSavedPath = TestSupport::TemporaryPath("poi-picture-formats-saved.xls");
    ASSERT_TRUE(workbook.Save(sSavedPath.c_str()));

    const OracleTools::Facts saved = OracleTools::PoiDump(sSavedPath);
    ASSERT_EQ(saved.All("picture").size(), formats.size());
    for (uint16_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(formats[i].szPoiType);
        const OracleTools::Fact* pWritten = written.Find("picture", {{"index", std::to_string(i)}});
        const OracleTools::Fact* pSaved = saved.Find("picture", {{"index", std::to_string(i)}});
        ASSERT_NE(pSaved, nullptr);
        EXPECT_EQ(pSaved->Get("format"), pWritten->Get("format"));
        EXPECT_EQ(pSaved->Get("sha256"), pWritten->Get("sha256"));
        // Column B is 1, and only picture 0 was moved to 5. The others show that moving one
        // picture leaves its neighbours' anchors alone.
        EXPECT_EQ(pSaved->GetInt("col1"), i == 0 ? 5 : 1);
    }
    const OracleTools::Fact* pEdited = saved.Cell(0, 1, 0);
    ASSERT_NE(pEdited, nullptr);
    EXPECT_EQ(pEdited->Get("value"), "edited");

    // Our own reader gives back the bytes and the frames.
    Workbook reloaded;
    ASSERT_TRUE(reloaded.Load(sSavedPath.c_str()));
    for (uint16_t i = 0; i < formats.size(); ++i) {
        const Picture& again = *reloaded.GetWorksheetByIndex(0)->GetPictureByIndex(i);
        // pSheet still belongs to the workbook that was saved, so this compares the model in
        // memory with what its own file gives back.
        const Picture& loaded = *pSheet->GetPictureByIndex(i);
        EXPECT_EQ(BytesOf(again), BytesOf(loaded));
        const MetafileFrame& frame = again.GetMetafileFrame();
        EXPECT_EQ(std::vector<int32_t>(
                      {frame.nLeft, frame.nTop, frame.nRight, frame.nBottom, frame.nWidth, frame.nHeight}),
                  std::vector<int32_t>({frames[i].nLeft, frames[i].nTop, frames[i].nRight, frames[i].nBottom,
                                        frames[i].nWidth, frames[i].nHeight}));
    }

    // LibreOffice hands the metafiles and the PNG on as their bytes, and the
    // DIB as a PNG it makes of it.
    const OracleTools::Facts fods = OracleTools::LibreOfficeFods(sSavedPath);
    EXPECT_EQ(fods.All("picture").size(), formats.size());
    for (uint16_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(formats[i].szPoiType);
        // The picture is found by its row, not its place in the listing: the anchors are four rows
        // apart, so pictures 0 to 3 are looked for at rows 1, 5, 9 and 13. For the DIB this
        // presence is the whole check.
        const OracleTools::Fact* pShown = fods.Find("picture", {{"row", std::to_string(4 * i + 1)}});
        ASSERT_NE(pShown, nullptr);
        if (formats[i].nFormat != Picture::FORMAT_DIB) {
            EXPECT_EQ(pShown->Get("sha256"), OracleTools::Sha256(formats[i].bytes));
        }
    }
}
